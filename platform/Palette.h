#pragma once

#include <QtGlobal>

class QWidget;

// What the text colour covers: every text and mark of the control, or its text alone (a list's
// drop-down arrow then keeps the style's colour).
enum class Tint { All, TextOnly };

// A control's text colour, given as 0x00BBGGRR, for labels, boxes, lists and option buttons alike.
void set_text_colour(QWidget* widget, quint32 bgr, Tint tint = Tint::All);
// Fills the control's background with the colour.
void set_back_colour(QWidget* widget, quint32 bgr);
