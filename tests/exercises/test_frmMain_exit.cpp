/*
 * Asks the main window to exit by its close box and by its exit button, and checks the outcome of
 * each answer. Every test starts from a freshly opened window with the help working copy on disk.
 * The answer is queued first, then the exit is started, and the boxes it raised are taken for
 * comparison once the call has returned.
 */
#include "MainWindowHarness.h"

#include "app/frmRes.h"

#include <QApplication>
#include <QFile>

class TestFrmMainExit : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void yes_closes_everything_after_one_question_data();
    void yes_closes_everything_after_one_question();
    void no_keeps_the_window_and_its_run();

private:
    void start_exit(const QString& way);
    std::unique_ptr<MainWindowHarness> h;
};

void TestFrmMainExit::init()
{
    h = std::make_unique<MainWindowHarness>();
    h->write_help(MainWindowHarness::reversed(MainWindowHarness::help_text()));
    // This second form gives the exit more than the main window to unload; the count of two loaded
    // forms after a No includes it.
    Form::instance<frmRes>();
    h->open();
    QVERIFY(QFile::exists(modMain::HelpWorkPath));
}

void TestFrmMainExit::cleanup()
{
    TestProgram::check_message_boxes();
    h.reset();
}

void TestFrmMainExit::start_exit(const QString& way)
{
    if (way == QLatin1String("close box"))
        h->window->close();
    else
        h->click("cmdExit");
}

// The exit asks once whichever way it starts, then unloads every window, the picture store
// included, and removes the help working copy.
void TestFrmMainExit::yes_closes_everything_after_one_question_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("close box") << "close box";
    QTest::newRow("exit button") << "exit button";
}

void TestFrmMainExit::yes_closes_everything_after_one_question()
{
    QFETCH(QString, way);
    h->click("cmd");
    message_box_hook::answer_next(MsgAnswer::Yes);
    start_exit(way);
    const auto shown = message_box_hook::take_shown();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].text, QStringLiteral("Вы действительно хотите выйти?"));
    QCOMPARE(shown[0].title, QStringLiteral("Выход"));
    QCOMPARE(shown[0].icon, MsgIcon::Question);
    QCOMPARE(shown[0].buttons, MsgButtons::YesNo);
    QVERIFY(Form::loaded_forms().isEmpty());
    QVERIFY(!QFile::exists(modMain::HelpWorkPath));
    QVERIFY(QFile::exists(modMain::HelpPath));
    // No event loop runs here, so a deletion put off with deleteLater happens only when its event
    // is sent by hand; until then the window pointer would not be null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(h->window.isNull());
}

// No keeps the window open and a running countdown running, whichever way the exit started.
void TestFrmMainExit::no_keeps_the_window_and_its_run()
{
    h->click("cmd");
    h->window->tmrTime_Timer();
    for (const QString way : {"close box", "exit button"}) {
        message_box_hook::answer_next(MsgAnswer::No);
        start_exit(way);
        QCOMPARE(message_box_hook::take_shown().size(), 1);
        QVERIFY(h->window->is_loaded());
        QVERIFY(h->window->isVisible());
        QCOMPARE(h->window->run_state(), frmMain::RunState::Memorise);
        QVERIFY(h->window->time_timer()->isActive());
        QVERIFY(QFile::exists(modMain::HelpWorkPath));
        QCOMPARE(Form::loaded_forms().size(), 2);
    }
    // The clock starts at 40 and the tick before the loop made it 39, so 38 proves that two
    // refused exits neither restarted nor advanced it.
    h->window->tmrTime_Timer();
    QCOMPARE(h->text("lblTime"), QStringLiteral("38 сек."));
}

QTEST_MAIN(TestFrmMainExit)
#include "test_frmMain_exit.moc"
