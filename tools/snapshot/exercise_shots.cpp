/*
 * Plays the four exercises in one frmMain window and saves four pictures of each: memorising,
 * empty recall, filled recall and results. The window is driven by clicking its own buttons and
 * calling its timer step by hand, with its timers stopped, so the pictures do not depend on
 * elapsed time. Correct answers are read from the window's run data, and answer puts them into the
 * fields with planned mistakes. Message boxes are answered through a hook, whose reply must be
 * queued before the click that asks.
 */
#include "tools/snapshot/ShotSupport.h"
#include "tools/snapshot/Shots.h"

#include "app/modMain.h"
#include "controls/ZelkButton.h"
#include "exercises/frmMain.h"
#include "platform/Controls.h"
#include "platform/Fonts.h"
#include "platform/MessageBox.h"
#include "platform/Random.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QTimer>

namespace {

void save(QWidget* window, const QString& out_dir, const QString& name)
{
    save_shot(window, out_dir, name + QStringLiteral(".png"));
}

// Answers as a user would give them: most right, one with a slip, one left empty.
void answer(frmMain* window, int n)
{
    // Field 1 gets a wrong ending and field 3 stays empty, so the results show both kinds of miss.
    // For a number such as 47, field 1 receives "47ы".
    auto answer_for = [](int i, const QString& right) {
        if (i == 1)
            return right.toLower() + QStringLiteral("ы");
        if (i == 3)
            return QString();
        return right;
    };
    switch (n) {
    case 1:
        for (int i = 0; i < window->run().SlovaList.size(); ++i)
            window->findChild<QLineEdit*>(indexed_name("txt", i))
                ->setText(answer_for(i, window->run().SlovaList.at(i)));
        break;
    case 2:
        for (int i = 0; i < window->run().ChislaList.size(); ++i)
            window->findChild<QLineEdit*>(indexed_name("txt", i))
                ->setText(answer_for(i, QString::number(window->run().ChislaList.at(i))));
        break;
    case 3:
        for (int i = 0; i < window->run().NamesList.size(); ++i) {
            auto* list = window->findChild<QComboBox*>(indexed_name("cmbName", i));
            // A list offers fixed choices, so the slip here is a wrong name: list 1 gets the name
            // belonging to list 0. List 3 is left untouched.
            const QString name = window->run().NamesList.at(i == 1 ? 0 : i);
            if (i != 3)
                list->setCurrentIndex(list->findText(name));
        }
        break;
    case 4:
        // The bound is inclusive, since last is the index of the final field and not a count.
        for (int i = 0; i <= window->run().last; ++i)
            window->findChild<QLineEdit*>(indexed_name("txtFraza", i))
                ->setText(answer_for(i, window->run().FrazaList.at(i).toLower()));
        break;
    default:
        break;
    }
}

} // namespace

void shoot_exercises(const QString& out_dir)
{
    fonts::load_fonts();
    const ShotProgramFolder folder;
    modMain::load_options();
    Form::set_quit_when_last_unloaded(false);
    message_box_hook::install();
    // A fixed seed, set before the window exists, makes the random choices repeat from run to run.
    rnd::seed(1234);

    auto* window = new frmMain;
    window->show_modeless();
    window->control_timer()->stop();
    auto* cmd = window->findChild<ZelkButton*>(QStringLiteral("cmd"));
    auto* cmdBegin = window->findChild<ZelkButton*>(QStringLiteral("cmdBegin"));
    for (int n = 1; n <= 4; ++n) {
        modMain::CurrentExercise = qint16(n);
        window->show_caption(n);
        // The control timer is stopped, so its step is called by hand after the exercise changes
        // and before the start button is clicked.
        window->tmrControl_Timer();
        emit cmd->Click();
        // Stopped only after the click, which starts the memorising phase, so that the phase
        // cannot run out during the picture.
        window->time_timer()->stop();
        save(window, out_dir, QStringLiteral("exercise_%1_memorise").arg(n));

        message_box_hook::answer_next(MsgAnswer::Yes);
        emit cmdBegin->Click();
        // Clears the record of shown boxes before the next exercise.
        message_box_hook::take_shown();
        save(window, out_dir, QStringLiteral("exercise_%1_recall").arg(n));
        answer(window, n);
        save(window, out_dir, QStringLiteral("exercise_%1_recall_answered").arg(n));

        emit cmd->Click();
        save(window, out_dir, QStringLiteral("exercise_%1_results").arg(n));
    }

    message_box_hook::answer_next(MsgAnswer::Yes);
    window->End_Program();
    // Deferred deletions wait for an event loop, and none runs here. Sending them now destroys the
    // window while the temporary folder still exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    message_box_hook::uninstall();
}
