/*
 * Applies a WindowLook to a window in one pass: name, title bar, title, background and font.
 */
#include "platform/WindowSetup.h"

#include "platform/Fonts.h"
#include "platform/Geometry.h"
#include "platform/HouseColours.h"
#include "platform/Palette.h"

#include <QWidget>

void set_up_window(QWidget* window, const WindowLook& look)
{
    window->setObjectName(QLatin1String(look.name));
    switch (look.title_bar) {
    case TitleBar::Close:
        set_fixed_title_bar(window, MinimiseBox::No);
        break;
    case TitleBar::CloseAndMinimise:
        set_fixed_title_bar(window, MinimiseBox::Yes);
        break;
    case TitleBar::None:
        // This replaces all the window's flags and hides a window that is already visible, so the
        // set-up belongs before show().
        window->setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
        break;
    }
    window->setWindowTitle(look.title);
    set_back_colour(window, house_colours::White);
    // Without a size the window keeps the font it already has.
    if (look.font_points)
        window->setFont(fonts::tahoma(*look.font_points));
}
