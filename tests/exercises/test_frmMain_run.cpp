/*
 * Drives the main window through Idle, Memorise, Recall and Results and compares its visible
 * controls, captions, clock and timers with what each state demands. Time passes by direct calls
 * of the timer slots, so a countdown of 60 seconds needs no waiting. A test first sets the options
 * or the exercise it needs, redraws the page with show_caption, and only then clicks its way into
 * a run. The answer to a confirmation has to be queued before the click that raises it, and taking
 * the shown boxes empties their record for the next count.
 */
#include "MainWindowHarness.h"

#include "app/Windows.h"

#include <QApplication>
#include <QTimer>

#include <limits>

using State = frmMain::RunState;

class TestFrmMainRun : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void each_state_shows_its_controls_data();
    void each_state_shows_its_controls();
    void countdown_shows_full_time_then_recall_after_one_data();
    void countdown_shows_full_time_then_recall_after_one();
    void time_of_zero_goes_straight_to_recall();
    void negative_time_counts_on_until_early_start();
    void smallest_time_counts_no_further();
    void early_start_asks_and_no_changes_nothing();
    void recall_starts_once();
    void results_repeat_with_a_new_run();
    void navigation_stays_within_the_exercises_data();
    void navigation_stays_within_the_exercises();
    void arrows_hidden_until_first_control_tick();
    void leaving_a_run_returns_to_idle_data();
    void leaving_a_run_returns_to_idle();

private:
    void go_to(State state);
    std::unique_ptr<MainWindowHarness> h;
};

void TestFrmMainRun::init()
{
    h = std::make_unique<MainWindowHarness>();
    // The help file has to be in place before the window opens, because loading reads it for the
    // text of the idle page.
    h->write_help(MainWindowHarness::reversed(MainWindowHarness::help_text()));
    h->open();
}

void TestFrmMainRun::cleanup()
{
    TestProgram::check_message_boxes();
    h.reset();
    // The openers set by the test of leaving a run hold references to its local variables. Those
    // are gone when the test returns, so an opener left in place would write to dead memory if a
    // later test opened one of these windows.
    for (auto kind : {windows::Window::Options, windows::Window::Help, windows::Window::Relax})
        windows::set_opener(kind, nullptr);
}

// Walks forward from Idle with the clicks a user would make, stopping at the state asked for;
// called in any other state, the same clicks would mean something else. It sends no countdown
// tick, so Recall is reached by the early start with its confirmation. A failed comparison in here
// returns to the caller only, which then carries on with its own checks.
void TestFrmMainRun::go_to(State state)
{
    if (state == State::Idle)
        return;
    h->click(QStringLiteral("cmd"));
    if (state == State::Memorise)
        return;
    message_box_hook::answer_next(MsgAnswer::Yes);
    h->click(QStringLiteral("cmdBegin"));
    // Taking the box here also keeps it out of the counts the calling test makes later.
    QCOMPARE(message_box_hook::take_shown().size(), 1);
    if (state == State::Recall)
        return;
    h->click(QStringLiteral("cmd"));
}

// Each run state shows exactly its frame, panels and buttons, whichever exercise runs.
void TestFrmMainRun::each_state_shows_its_controls_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<State>("state");
    QTest::addColumn<QString>("frame");
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QString>("cmd_caption");
    // Exercises 1 and 2 share one frame, so four exercises in four states give 16 rows. An empty
    // frame means that none of the three frames may show, and an empty caption means that the big
    // button itself is hidden.
    const QList<std::pair<int, QString>> exercises{{1, "frSlova"}, {2, "frSlova"}, {3, "frPic"}, {4, "frText"}};
    for (const auto& [n, frame] : exercises) {
        QTest::addRow("idle %d", n) << n << State::Idle << QString() << "frInfo"
                                    << "Начать упражнение";
        QTest::addRow("memorise %d", n) << n << State::Memorise << frame << "frTime" << QString();
        QTest::addRow("recall %d", n) << n << State::Recall << frame << "frInfo"
                                      << "Показать результаты";
        QTest::addRow("results %d", n) << n << State::Results << frame << "frStatistik"
                                       << "Повторить упражнение";
    }
}

void TestFrmMainRun::each_state_shows_its_controls()
{
    QFETCH(int, exercise);
    QFETCH(State, state);
    QFETCH(QString, frame);
    QFETCH(QString, panel);
    QFETCH(QString, cmd_caption);

    modMain::CurrentExercise = qint16(exercise);
    h->window->show_caption(exercise);
    go_to(state);

    QCOMPARE(h->window->run_state(), state);
    // All three names are compared, not just the expected one, so a frame left over from another
    // exercise fails the row as surely as a missing one.
    for (const char* name : {"frSlova", "frPic", "frText"})
        QCOMPARE(h->shown(QLatin1String(name)), frame == QLatin1String(name));
    for (const char* name : {"frInfo", "frTime", "frStatistik"})
        QCOMPARE(h->shown(QLatin1String(name)), panel == QLatin1String(name));
    const bool in_run = state != State::Idle;
    QCOMPARE(h->shown("lblHide1"), in_run);
    QCOMPARE(h->shown("lblHide2"), in_run);
    QCOMPARE(h->shown("cmd"), !cmd_caption.isEmpty());
    if (!cmd_caption.isEmpty())
        QCOMPARE(h->caption("cmd"), cmd_caption);
    QCOMPARE(h->shown("cmdBegin"), state == State::Memorise);
    QCOMPARE(h->window->time_timer()->isActive(), state == State::Memorise);
    // The exercise counts as running until the answers are in: Results still shows the frame and
    // both hiding labels but is no longer part of it.
    QCOMPARE(h->window->execize_running(), state == State::Memorise || state == State::Recall);
    if (state == State::Recall)
        QCOMPARE(h->text("lblInfo"), QStringLiteral("Для просмотра результатов упражнения нажмите кнопку "
                                                    "\"Показать результаты\""));
    if (state == State::Idle)
        QCOMPARE(h->text("lblInfo"), QStringLiteral("Для того, чтобы начать упражнение, нажмите кнопку "
                                                    "\"Начать упражение\""));
}

// The clock shows T at the start, one second less at each tick down to 1, and the tick after 1
// starts the recall.
void TestFrmMainRun::countdown_shows_full_time_then_recall_after_one_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<int>("time");
    QTest::newRow("one second") << 1 << 1;
    QTest::newRow("default words time") << 1 << 40;
    QTest::newRow("default numbers time") << 2 << 40;
    QTest::newRow("default faces time") << 3 << 30;
    QTest::newRow("default text time") << 4 << 60;
}

// For a time of 40 the click shows 40, the loop sends 39 ticks that show 39 down to 1, and the
// 40th tick starts the recall. For a time of 1 the loop body never runs and the first tick ends
// the countdown.
void TestFrmMainRun::countdown_shows_full_time_then_recall_after_one()
{
    QFETCH(int, exercise);
    QFETCH(int, time);
    modMain::CurrentExercise = qint16(exercise);
    // Only the one-second row changes a setting. The other rows expect the defaults, so the row
    // after it also depends on the set-up having put SlovaTime back to 40.
    if (time == 1)
        modMain::settings.SlovaTime = 1;
    h->window->show_caption(exercise);
    QVERIFY(h->text("lblZadanie").contains(QStringLiteral("%1 сек.").arg(time)));

    h->click("cmd");
    QCOMPARE(h->text("lblTime"), QStringLiteral("%1 сек.").arg(time));
    for (int shown = time - 1; shown >= 1; --shown) {
        h->window->tmrTime_Timer();
        QCOMPARE(h->text("lblTime"), QStringLiteral("%1 сек.").arg(shown));
        QCOMPARE(h->window->run_state(), State::Memorise);
    }
    h->window->tmrTime_Timer();
    QCOMPARE(h->window->run_state(), State::Recall);
    QVERIFY(!h->shown("frTime"));
    QVERIFY(h->shown("cmd"));
    QVERIFY(!h->window->time_timer()->isActive());
}

// With a time of 0 the run opens its answer fields at once and can go on to its results.
void TestFrmMainRun::time_of_zero_goes_straight_to_recall()
{
    modMain::settings.SlovaTime = 0;
    h->window->show_caption(1);
    h->click("cmd");
    // No tick has been sent since the click, so the click itself must have passed over the
    // memorise phase.
    QCOMPARE(h->window->run_state(), State::Recall);
    QVERIFY(h->shown("cmd"));
    QCOMPARE(h->caption("cmd"), QStringLiteral("Показать результаты"));
    QVERIFY(!h->shown("cmdBegin"));
    QVERIFY(!h->shown("frTime"));
    QVERIFY(h->shown("frInfo"));
    QVERIFY(!h->window->time_timer()->isActive());
    h->click("cmd");
    QCOMPARE(h->window->run_state(), State::Results);
    QVERIFY(h->shown("frStatistik"));
}

// A negative time shows in the task text and on the clock and counts on below it; only the early
// start leads to the recall.
void TestFrmMainRun::negative_time_counts_on_until_early_start()
{
    modMain::settings.ChislaTime = -5;
    modMain::CurrentExercise = 2;
    h->window->show_caption(2);
    QVERIFY(h->text("lblZadanie").startsWith(QStringLiteral("За -5 сек.")));
    h->click("cmd");
    QCOMPARE(h->text("lblTime"), QStringLiteral("-5 сек."));
    // Fifty ticks take the clock from -5 to -55, and none of them may be taken for the end of the
    // countdown.
    for (int i = 0; i < 50; ++i)
        h->window->tmrTime_Timer();
    QCOMPARE(h->text("lblTime"), QStringLiteral("-55 сек."));
    QCOMPARE(h->window->run_state(), State::Memorise);
    message_box_hook::answer_next(MsgAnswer::Yes);
    h->click("cmdBegin");
    // The box is taken only to clear the record; its wording is checked in the test of the early
    // start.
    message_box_hook::take_shown();
    QCOMPARE(h->window->run_state(), State::Recall);
}

// The smallest time options.ini can hold does not wrap round to a huge positive time when the
// countdown steps on below it.
void TestFrmMainRun::smallest_time_counts_no_further()
{
    h->folder->write_text(QStringLiteral("options.ini"),
                          QStringLiteral("[exercise1_slova]\r\nSlovaTime=-2147483648\r\n"));
    // The window was opened before this file was written, so the settings have to be read again
    // for the new value to count.
    modMain::load_options();
    // Without this check a value that was rejected or clipped on reading would let the rest pass
    // without ever reaching the limit.
    QCOMPARE(modMain::settings.SlovaTime, std::numeric_limits<qint32>::min());
    h->window->show_caption(1);
    h->click("cmd");
    // One less than -2147483648 does not fit in 32 bits, and a wrapped result would be 2147483647.
    // The clock therefore has to stay where it is through all three ticks.
    for (int i = 0; i < 3; ++i)
        h->window->tmrTime_Timer();
    QCOMPARE(h->text("lblTime"), QStringLiteral("-2147483648 сек."));
    QCOMPARE(h->window->run_state(), State::Memorise);
    message_box_hook::answer_next(MsgAnswer::Yes);
    h->click("cmdBegin");
    message_box_hook::take_shown();
    QCOMPARE(h->window->run_state(), State::Recall);
}

// "Начать досрочно" asks for confirmation; No leaves the memorise phase running as it was.
void TestFrmMainRun::early_start_asks_and_no_changes_nothing()
{
    h->click("cmd");
    h->window->tmrTime_Timer();
    message_box_hook::answer_next(MsgAnswer::No);
    h->click("cmdBegin");
    const auto shown = message_box_hook::take_shown();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].text,
             QStringLiteral("Вы уверены, что уже все запомнили и хотите\r\nначать выполнение упражнения?"));
    QCOMPARE(shown[0].title, QStringLiteral("Подтверждение"));
    QCOMPARE(shown[0].icon, MsgIcon::Question);
    QCOMPARE(shown[0].buttons, MsgButtons::YesNo);
    QCOMPARE(h->window->run_state(), State::Memorise);
    QVERIFY(h->window->time_timer()->isActive());
    QVERIFY(h->shown("cmdBegin"));
    // The tick before the question left 39 on the clock, so 38 here shows that the refusal neither
    // reset the countdown nor cost a second.
    h->window->tmrTime_Timer();
    QCOMPARE(h->text("lblTime"), QStringLiteral("38 сек."));
}

// Once the recall has begun, neither a late countdown tick nor a late early start begins it again.
void TestFrmMainRun::recall_starts_once()
{
    modMain::settings.SlovaTime = 1;
    h->window->show_caption(1);
    h->click("cmd");
    h->window->tmrTime_Timer();
    QCOMPARE(h->window->run_state(), State::Recall);
    // The time panel is hidden by now, so a late tick that still counted would go unseen;
    // comparing the label's text brings it to light.
    const QString clock = h->text("lblTime");
    h->window->tmrTime_Timer();
    QCOMPARE(h->text("lblTime"), clock);
    QVERIFY(!h->shown("frTime"));
    QVERIFY(h->shown("cmd"));
    QCOMPARE(h->window->run_state(), State::Recall);
}

// In the results the big button starts a new run at once; its first tick hides the result panel.
void TestFrmMainRun::results_repeat_with_a_new_run()
{
    go_to(State::Results);
    QVERIFY(h->shown("frStatistik"));
    h->click("cmd");
    QCOMPARE(h->window->run_state(), State::Memorise);
    QVERIFY(!h->shown("frStatistik"));
    QVERIFY(h->shown("frTime"));
    QCOMPARE(h->text("lblTime"), QStringLiteral("40 сек."));
}

// No sequence of clicks on "<<" and ">>" leaves exercises 1 to 4, and each arrow shows only where
// it leads somewhere.
void TestFrmMainRun::navigation_stays_within_the_exercises_data()
{
    QTest::addColumn<QString>("clicks");
    QTest::addColumn<int>("exercise");
    QTest::newRow("forward to the end") << ">>>" << 4;
    QTest::newRow("forward past the end") << ">>>>>>" << 4;
    QTest::newRow("back at the start") << "<<<" << 1;
    QTest::newRow("there and back") << ">><<" << 1;
    // This row passes through 2, 1, 2, 3, 4, 3, 2 and ends on 3, touching both ends on the way.
    QTest::newRow("zigzag") << "><>>><<>" << 3;
    QTest::newRow("one step") << ">" << 2;
}

void TestFrmMainRun::navigation_stays_within_the_exercises()
{
    QFETCH(QString, clicks);
    QFETCH(int, exercise);
    const QStringList titles{"1. Логически не связанный текст", "2. Числа", "3. Лица с именами",
                             "4. Логически связанный текст"};
    // Both arrows are hidden until this tick, and without it the loop would skip its clicks and
    // never leave exercise 1.
    h->window->tmrControl_Timer();
    for (QChar c : clicks) {
        const QString button = c == QLatin1Char('>') ? QStringLiteral("cmdNext") : QStringLiteral("cmdBack");
        // A hidden arrow cannot be clicked; the guard inside must hold for a hidden one too.
        if (h->shown(button))
            h->click(button);
        // Checked after each click, not just at the end, and before the titles are looked up:
        // exercises count from 1 and the list from 0, so a number outside 1 to 4 would index past
        // the list.
        QVERIFY(modMain::CurrentExercise >= 1 && modMain::CurrentExercise <= 4);
        QCOMPARE(h->shown("cmdBack"), modMain::CurrentExercise > 1);
        QCOMPARE(h->shown("cmdNext"), modMain::CurrentExercise < 4);
        QCOMPARE(h->text("lblCaption"), titles[modMain::CurrentExercise - 1]);
        QCOMPARE(h->text("lblNaz"), titles[modMain::CurrentExercise - 1]);
    }
    QCOMPARE(int(modMain::CurrentExercise), exercise);
}

// "<<" and ">>" stay hidden until the first tick of the control timer, which shows ">>" only.
void TestFrmMainRun::arrows_hidden_until_first_control_tick()
{
    // The control timer is already running, so the hidden arrows are checked at once, before
    // events are processed long enough for a real tick to show one.
    QVERIFY(!h->shown("cmdBack"));
    QVERIFY(!h->shown("cmdNext"));
    QVERIFY(h->window->control_timer()->isActive());
    QCOMPARE(h->window->control_timer()->interval(), 100);
    h->window->tmrControl_Timer();
    QVERIFY(!h->shown("cmdBack"));
    QVERIFY(h->shown("cmdNext"));
}

// The arrows and the three window buttons end a run in progress without results; the window
// buttons open their window only after the exercise is idle again.
void TestFrmMainRun::leaving_a_run_returns_to_idle_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<State>("state");
    for (State state : {State::Memorise, State::Recall, State::Results}) {
        const char* name = state == State::Memorise ? "memorise" : state == State::Recall ? "recall" : "results";
        for (const char* button : {"cmdNext", "cmdBack", "cmdOptions", "cmdHelp", "cmdYstal"})
            QTest::addRow("%s in %s", button, name) << QString::fromLatin1(button) << state;
    }
}

void TestFrmMainRun::leaving_a_run_returns_to_idle()
{
    QFETCH(QString, button);
    QFETCH(State, state);
    int opened = 0;
    // Stays empty unless an opener has run, which tells "never opened" apart from "opened while
    // idle".
    std::optional<State> state_when_opened;
    for (auto kind : {windows::Window::Options, windows::Window::Help, windows::Window::Relax}) {
        // The state is noted at the moment of opening. Looking at it after the click would prove
        // nothing about the order, since the run is idle by then either way.
        windows::set_opener(kind, [&] {
            ++opened;
            state_when_opened = h->window->run_state();
        });
    }
    // Exercise 2 has a neighbour on both sides, so both arrows are there to be clicked; on 1 or 4
    // one of them would be hidden.
    modMain::CurrentExercise = 2;
    h->window->show_caption(2);
    h->window->tmrControl_Timer();
    go_to(state);

    h->click(button);
    QCOMPARE(h->window->run_state(), State::Idle);
    QVERIFY(!h->window->time_timer()->isActive());
    for (const char* name : {"frSlova", "frPic", "frText", "frTime", "frStatistik", "lblHide1", "lblHide2", "cmdBegin"})
        QVERIFY2(!h->shown(QLatin1String(name)), name);
    QVERIFY(h->shown("frInfo"));
    QCOMPARE(h->caption("cmd"), QStringLiteral("Начать упражнение"));
    // Any button other than the two arrows is one of the three that open a window, so an arrow
    // must leave the count at 0 and the others must bring it to exactly 1.
    const bool window_button = !button.startsWith(QStringLiteral("cmdNext")) && button != QStringLiteral("cmdBack");
    QCOMPARE(opened, window_button ? 1 : 0);
    // The count has been compared by now and a mismatch would have ended the test, so the noted
    // state holds a value when it is read.
    if (window_button)
        QCOMPARE(*state_when_opened, State::Idle);
}

QTEST_MAIN(TestFrmMainRun)
#include "test_frmMain_run.moc"
