#include "app/Main.h"
#include "app/frmSplash.h"
#include "exercises/frmMain.h"
#include "platform/Fonts.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    fonts::load_fonts();
    // The program ends when its last window unloads, not when the last one is hidden.
    QApplication::setQuitOnLastWindowClosed(false);

    // The openers of the options dialog, the help window and the card game are registered here
    // (windows::set_opener) as those windows join the program.
    frmSplash::set_main_window_opener([] { (new frmMain)->show_modeless(); });

    Main();
    const int code = QApplication::exec();

    // A second copy ends with its loading screen and picture store still loaded; they go before
    // the application does.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    qDeleteAll(Form::loaded_forms());
    return code;
}
