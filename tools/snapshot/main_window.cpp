/*
 * Saves the splash window part-way through its progress, then the main window idle at four
 * exercises and memorising in each. Both windows have their timers stopped and are moved on by
 * direct calls to the timer steps. The idle pictures step through the exercises with the cmdNext
 * button, while the memorising ones set the exercise number directly.
 */
#include "tools/snapshot/ShotSupport.h"
#include "tools/snapshot/Shots.h"

#include "app/frmSplash.h"
#include "app/modMain.h"
#include "controls/ZelkButton.h"
#include "exercises/frmMain.h"
#include "platform/Fonts.h"
#include "platform/MessageBox.h"

#include <QCoreApplication>
#include <QTimer>

namespace {

void save(QWidget* window, const QString& out_dir, const QString& name)
{
    save_shot(window, out_dir, name + QStringLiteral(".png"));
}

} // namespace

void shoot_main_window(const QString& out_dir)
{
    // The windows ask for their fonts as the program loads them.
    fonts::load_fonts();
    const ShotProgramFolder folder;
    modMain::load_options();
    modMain::CurrentExercise = 1;
    Form::set_quit_when_last_unloaded(false);
    message_box_hook::install();

    auto* splash = Form::instance<frmSplash>();
    // Stopped before the window is shown, so the seven steps below are the only progress it makes.
    splash->splash_timer()->stop();
    splash->show_modeless();
    for (int tick = 0; tick < 7; ++tick)
        splash->tmrSplash_Timer();
    save(splash, out_dir, QStringLiteral("splash_half_way"));
    splash->unload();

    auto* window = new frmMain;
    window->show_modeless();
    window->control_timer()->stop();
    window->tmrControl_Timer();
    for (int n = 1; n <= 4; ++n) {
        save(window, out_dir, QStringLiteral("main_idle_%1").arg(n));
        // Three clicks lead through four pictures; a click after the last would move on for
        // nothing.
        if (n < 4)
            emit window->findChild<ZelkButton*>(QStringLiteral("cmdNext"))->Click();
    }
    for (int n = 1; n <= 4; ++n) {
        modMain::CurrentExercise = qint16(n);
        window->show_caption(n);
        window->tmrControl_Timer();
        emit window->findChild<ZelkButton*>(QStringLiteral("cmd"))->Click();
        window->time_timer()->stop();
        save(window, out_dir, QStringLiteral("main_memorise_%1").arg(n));
    }

    // The reply is queued before End_Program, which may ask for confirmation, and the hook is
    // removed only after the window is gone.
    message_box_hook::answer_next(MsgAnswer::Yes);
    window->End_Program();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    message_box_hook::uninstall();
}
