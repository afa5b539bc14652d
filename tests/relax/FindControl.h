#pragma once

#include "platform/Controls.h"

#include <QRadioButton>
#include <QWidget>

// A control of a window, found by its name as the window gives it; a missing one stops the test.
template <class T = QWidget> T* control(const QWidget* window, const QString& name)
{
    auto* found = window->findChild<T*>(name);
    if (!found)
        qFatal("no control %s", qPrintable(name));
    return found;
}

// Button `index` of one of the settings page's option groups.
inline QRadioButton* option(const QWidget* page, const char* group, int index)
{
    return control<QRadioButton>(page, indexed_name(group, index));
}
