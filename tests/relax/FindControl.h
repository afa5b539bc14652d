#pragma once

#include "platform/Controls.h"
#include "tests/support/TestProgram.h"

#include <QRadioButton>

// Button `index` of one of the settings page's option groups.
inline QRadioButton* option(const QWidget* page, const char* group, int index)
{
    return control<QRadioButton>(page, indexed_name(group, index));
}
