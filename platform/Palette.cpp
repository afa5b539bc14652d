/*
 * Both functions copy the widget's current palette, change only their own roles and set it back,
 * so text and background colours can be set in either order.
 */
#include "platform/Palette.h"

#include "platform/Colour.h"

#include <QWidget>

void set_text_colour(QWidget* widget, quint32 bgr, Tint tint)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, vb_color(bgr));
    palette.setColor(QPalette::Text, vb_color(bgr));
    if (tint == Tint::All)
        palette.setColor(QPalette::ButtonText, vb_color(bgr));
    widget->setPalette(palette);
}

void set_back_colour(QWidget* widget, quint32 bgr)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, vb_color(bgr));
    widget->setPalette(palette);
    // A child widget otherwise leaves its background to its parent.
    widget->setAutoFillBackground(true);
}
