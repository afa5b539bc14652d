/*
 * Turns sizes and positions given in twips into pixels and applies them to widgets and windows. A
 * fixed-size window is given its client size, the outer size less frame and caption, while
 * centring works on the outer size. Both centring overloads share one helper and differ only in
 * where that size comes from.
 */
#include "platform/Geometry.h"

#include "platform/Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {
constexpr int FrameSidePx = 3;
constexpr int CaptionPx = 19;

void centre_outer_size_on_screen(QWidget* window, QSize outer)
{
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The free area less the window, halved: QRect::center() lies half a pixel short of the
    // middle of an even size and would put the window one pixel up and to the left.
    const QRect area = screen->availableGeometry();
    // Adding the area's origin keeps the window on its own screen: an area 1000 wide starting at
    // 100 puts a window 400 wide at 100 + 300 = 400.
    window->move(area.x() + (area.width() - outer.width()) / 2, area.y() + (area.height() - outer.height()) / 2);
}
} // namespace

void place(QWidget* widget, double left, double top, double width, double height)
{
    widget->setGeometry(twips::to_px(left), twips::to_px(top), twips::to_px(width), twips::to_px(height));
}

void move_to(QWidget* widget, double left, double top)
{
    widget->move(twips::to_px(left), twips::to_px(top));
}

void set_form_size_twips(QWidget* window, double outer_width, double outer_height, Frame frame)
{
    int w = twips::to_px(outer_width);
    int h = twips::to_px(outer_height);
    if (frame == Frame::FixedSingle) {
        // setFixedSize() leaves the frame out, so an outer 300 by 200 pixels becomes 294 by 175.
        w -= 2 * FrameSidePx;
        h -= 2 * FrameSidePx + CaptionPx;
    }
    window->setFixedSize(w, h);
}

void set_fixed_title_bar(QWidget* window, MinimiseBox minimise)
{
    // CustomizeWindowHint drops the default buttons, leaving those named here. Changing flags
    // hides a visible window, so call this before showing it.
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                            Qt::MSWindowsFixedSizeDialogHint;
    if (minimise == MinimiseBox::Yes)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint;
    window->setWindowFlags(flags);
}

void centre_on_screen(QWidget* window)
{
    centre_outer_size_on_screen(window, window->frameGeometry().size());
}

void centre_on_screen(QWidget* window, double outer_width, double outer_height)
{
    centre_outer_size_on_screen(window, QSize(twips::to_px(outer_width), twips::to_px(outer_height)));
}
