#include "app/Main.h"
#include "app/Windows.h"
#include "app/frmSplash.h"
#include "exercises/frmMain.h"
#include "help/frmHelp.h"
#include "options/frmOptions.h"
#include "platform/Fonts.h"
#include "platform/Translations.h"
#include "relax/frmRelax.h"

#include <QApplication>

#include <memory>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    fonts::load_fonts();
    translations::load_qt_russian();
    // The program ends when its last window unloads, not when the last one is hidden.
    QApplication::setQuitOnLastWindowClosed(false);

    // The windows never include each other: the main window opens the others through these.
    // The loading screen has the main window built while it waits with the bar full; the window
    // is loaded (and so joins the loaded windows) only when it is shown at the hand-over.
    std::unique_ptr<frmMain> prepared;
    windows::set_main_opener({[&prepared] { (prepared ? prepared.release() : new frmMain)->show_modeless(); },
                              [&prepared] {
                                  if (!prepared)
                                      prepared = std::make_unique<frmMain>();
                              },
                              frmMain::pictures()});
    windows::set_opener(windows::Window::Help, [] { Form::instance<frmHelp>()->show_modal(); });
    windows::set_opener(windows::Window::Relax, [] { Form::instance<frmRelax>()->show_modal(); });
    windows::set_opener(windows::Window::Options, [] { Form::instance<frmOptions>()->show_modal(); });

    Main();
    const int code = QApplication::exec();
    windows::set_main_opener({});
    prepared.reset();

    // A second copy ends with its loading screen and picture store still loaded; they go before
    // the application does.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    qDeleteAll(Form::loaded_forms());
    return code;
}
