#pragma once

class QWidget;

// Moves and sizes a control, all four values in twips relative to its parent.
void place(QWidget* widget, double left, double top, double width, double height);

// Moves a control, keeping its size; values in twips.
void move_to(QWidget* widget, double left, double top);

// Fixes a window's size from its outer size in twips, as the window was designed: a window with a
// fixed single border and a title bar loses the classic frame (3 pixels a side) and the caption
// (19 pixels) to its client area; a borderless window keeps the whole size.
enum class Frame { None, FixedSingle };
void set_form_size_twips(QWidget* window, double outer_width, double outer_height, Frame frame);
