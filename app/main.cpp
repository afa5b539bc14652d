#include "app/Main.h"
#include "app/Windows.h"
#include "help/frmHelp.h"
#include "options/frmOptions.h"
#include "platform/Fonts.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    fonts::load_fonts();
    // The program ends when its last window unloads, not when the last one is hidden.
    QApplication::setQuitOnLastWindowClosed(false);
    windows::set_opener(windows::Window::Help, [] { Form::instance<frmHelp>()->show_modal(); });
    windows::set_opener(windows::Window::Options, [] { Form::instance<frmOptions>()->show_modal(); });
    Main();
    // No window is open yet, so there is nothing to wait for.
    return 0;
}
