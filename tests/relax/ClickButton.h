#pragma once

#include "controls/ZelkButton.h"

#include <QTest>

// A user's click on a gradient button lands on its face, the part that takes the mouse.
inline void click_button(ZelkButton* button)
{
    QWidget* face = button->findChild<QWidget*>(QStringLiteral("Pic1"));
    QVERIFY(face);
    QTest::mouseClick(face, Qt::LeftButton);
}
