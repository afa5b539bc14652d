/*
 * Puts the program's shared state back to a known start for each test and takes its windows down
 * afterwards. The message box hook is installed by the constructor and stays until no instance is
 * left, so boxes raised during the unloading still get answers.
 */
#include "tests/support/TestProgram.h"

#include "app/modMain.h"
#include "platform/Form.h"
#include "platform/MessageBox.h"

#include <QCoreApplication>
#include <QPointer>
#include <QStringList>
#include <QTest>

namespace {

// A test that makes its next program before the last one is gone (a cleanup stopped by a failed
// check) keeps its boxes answered: the hook goes with the last program alive.
int programs_alive = 0;

} // namespace

TestProgram::TestProgram(bool with_texts, const QString& folder_name) : folder(with_texts, folder_name)
{
    ++programs_alive;
    modMain::settings = {};
    modMain::OptionsTooLarge = false;
    modMain::CurrentExercise = 1;
    Form::set_quit_when_last_unloaded(false);
    message_box_hook::install();
}

TestProgram::~TestProgram()
{
    // Runs while the folder member still exists, so windows that touch their files on unloading
    // find them there.
    unload_all();
    if (--programs_alive == 0)
        message_box_hook::uninstall();
}

void TestProgram::unload_all()
{
    const QList<Form*> loaded = Form::loaded_forms();
    // Unloading one form may delete another; the guarded pointer then turns null and the loop
    // skips it.
    QList<QPointer<Form>> forms(loaded.begin(), loaded.end());
    for (auto it = forms.rbegin(); it != forms.rend(); ++it) {
        if (!*it)
            continue;
        if ((*it)->inherits("frmMain"))
            message_box_hook::answer_next(MsgAnswer::Yes);
        (*it)->unload();
    }
    // Deferred deletions normally wait for the event loop, so they are carried out here, before
    // the caller goes on.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QString TestProgram::message_box_faults()
{
    QStringList faults;
    if (const int unexpected = message_box_hook::unexpected(); unexpected > 0)
        faults << QStringLiteral("%1 unexpected message box(es): no answer was queued for them").arg(unexpected);
    if (const int pending = message_box_hook::pending_answers(); pending > 0)
        faults << QStringLiteral("%1 expected message box(es) never came: their answers are still queued").arg(pending);
    return faults.join(QStringLiteral("; "));
}

void TestProgram::check_message_boxes()
{
    const QString faults = message_box_faults();
    QVERIFY2(faults.isEmpty(), qPrintable(faults));
}

void click(QWidget* control)
{
    QVERIFY(control);
    const QPoint middle = control->rect().center();
    QWidget* part = control->childAt(middle);
    if (!part)
        part = control;
    // The click position must be in the part's own coordinates: in a 100x30 control the middle is
    // (49,14), which for a child at (10,5) becomes (39,9).
    QTest::mouseClick(part, Qt::LeftButton, {}, part->mapFrom(control, middle));
}
