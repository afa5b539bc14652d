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

// The title bar of a window of fixed size: a close box, a minimise box where asked, never a
// maximise box.
enum class MinimiseBox { No, Yes };
void set_fixed_title_bar(QWidget* window, MinimiseBox minimise);

// Centres a window on the free area of its screen. A window not yet shown does not know its frame,
// so one whose frame counts is given its outer size in twips; otherwise its present size is used.
void centre_on_screen(QWidget* window);
void centre_on_screen(QWidget* window, double outer_width, double outer_height);
