#include "app/Main.h"
#include "app/Windows.h"
#include "app/frmRes.h"
#include "app/frmSplash.h"
#include "platform/Controls.h"
#include "platform/Fonts.h"
#include "tests/support/TestProgram.h"
#include "tests/support/TextInk.h"

#include <QApplication>
#include <QLabel>
#include <QPixmapCache>
#include <QTest>
#include <QTimer>

#include <memory>

class TestFrmSplash : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { fonts::load_fonts(); }
    void init();
    void cleanup();

    void start_shows_the_loading_screen_on_its_own();
    void steps_fill_the_bar_and_the_percentage();
    void each_tick_takes_two_steps_until_the_finish();
    void hand_over_shows_the_main_window_once_and_unloads();
    void main_window_is_prepared_once_behind_the_full_bar();
    void main_window_pictures_are_decoded_one_a_tick_while_the_bar_fills();
    void screen_is_a_borderless_splash_with_its_lines();
    void labels_show_their_text_whole();

private:
    QString load_text() const { return splash->findChild<QLabel*>(QStringLiteral("lblLoad"))->text(); }

    std::unique_ptr<TestProgram> program;
    frmSplash* splash = nullptr;
};

void TestFrmSplash::init()
{
    program = std::make_unique<TestProgram>();
    splash = Form::instance<frmSplash>();
}

void TestFrmSplash::cleanup()
{
    windows::set_main_opener({});
    TestProgram::unload_all();
    TestProgram::check_message_boxes();
    program.reset();
}

// The start leaves the loading screen loaded, shown without an owner and stepping by itself.
void TestFrmSplash::start_shows_the_loading_screen_on_its_own()
{
    splash->unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Main();
    auto* shown = Form::loaded_instance<frmSplash>();
    QVERIFY(shown);
    QVERIFY(shown->isVisible());
    QCOMPARE(shown->parentWidget(), nullptr);
    QVERIFY(shown->splash_timer()->isActive());
    QCOMPARE(Form::loaded_forms().size(), 1);
    splash = shown;
}

// The percentage climbs by 5 and stays at 100 from the 20th step; the picture store is loaded at the
// 3rd step; 29 blocks fill the bar and the 30th step finishes.
void TestFrmSplash::steps_fill_the_bar_and_the_percentage()
{
    QCOMPARE(load_text(), QStringLiteral("0%"));
    const auto* bar = splash->findChild<QLabel*>(QStringLiteral("picpgb2"));
    const QImage atlas = splash->findChild<QLabel*>(QStringLiteral("imgpgb1"))->pixmap().toImage();
    int blocks = 0;
    for (int step = 1; step <= 30; ++step) {
        const bool finished = splash->splash_step();
        QCOMPARE(finished, step == 30);
        const int percent = std::min(5 * step, 100);
        QCOMPARE(splash->Percent(), percent);
        QCOMPARE(load_text(), QStringLiteral(" %1%").arg(percent));
        QCOMPARE(Form::loaded_instance<frmRes>() != nullptr, step >= 3);
        if (!finished)
            ++blocks;
    }
    QCOMPARE(blocks, 29);
    QCOMPARE(splash->BarX(), 4 + 29 * 10);
    QVERIFY(!splash->splash_timer()->isActive());
    QVERIFY(splash->unload_timer()->isActive());

    // Where the atlas is present, each block's middle shows the atlas's block and the end is untouched.
    if (!atlas.isNull()) {
        const QImage drawn = bar->pixmap().toImage();
        for (int x = 4; x <= 284; x += 10)
            QCOMPARE(drawn.pixel(x + 3, 10), atlas.pixel(23 + 3, 5 + 10 - 4));
    }
}

// A tick takes two steps, so the 15th tick finishes, and the picture store is there from the 2nd.
void TestFrmSplash::each_tick_takes_two_steps_until_the_finish()
{
    QVERIFY(splash->splash_timer()->isActive());
    QCOMPARE(splash->splash_timer()->interval(), 2);
    QCOMPARE(splash->splash_timer()->timerType(), Qt::PreciseTimer);
    for (int tick = 1; tick <= 15; ++tick) {
        QVERIFY(splash->splash_timer()->isActive());
        splash->tmrSplash_Timer();
        QCOMPARE(Form::loaded_instance<frmRes>() != nullptr, tick >= 2);
        QVERIFY(splash->Percent() <= 100);
    }
    QVERIFY(!splash->splash_timer()->isActive());
    QCOMPARE(load_text(), QStringLiteral(" 100%"));
    QCOMPARE(splash->unload_timer()->interval(), 10);
}

// The hand-over shows the main window once, while the loading screen is still there, and then
// unloads the loading screen; the picture store stays loaded.
void TestFrmSplash::hand_over_shows_the_main_window_once_and_unloads()
{
    int opened = 0;
    bool splash_loaded_meanwhile = false;
    windows::set_main_opener({.open = [&] {
        ++opened;
        splash_loaded_meanwhile = splash->is_loaded();
    }});
    splash->show_modeless();
    for (int tick = 0; tick < 15; ++tick)
        splash->tmrSplash_Timer();
    splash->tmrUnload_Timer();
    QCOMPARE(opened, 1);
    QVERIFY(splash_loaded_meanwhile);
    QVERIFY(!splash->is_loaded());
    QCOMPARE(Form::loaded_forms().size(), 1);
    QVERIFY(Form::loaded_instance<frmRes>());
    QCOMPARE(Form::loaded_instance<frmRes>()->ilsMen().picture(0).isNull(), true);
}

// While the full bar waits for the hand-over, the main window is prepared once, after the full bar
// has been painted and before it is opened; a hand-over that came first leaves nothing to prepare.
void TestFrmSplash::main_window_is_prepared_once_behind_the_full_bar()
{
    QStringList steps;
    auto* label = splash->findChild<QLabel*>(QStringLiteral("lblLoad"));
    struct PaintLog : QObject {
        QStringList& steps;
        QLabel* label;
        PaintLog(QStringList& s, QLabel* l) : steps(s), label(l) {}
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Paint)
                steps << QStringLiteral("paint") + label->text();
            return false;
        }
    } log(steps, label);
    windows::set_main_opener(
        {.open = [&] { steps << QStringLiteral("open"); }, .prepare = [&] { steps << QStringLiteral("prepare"); }});
    splash->show_modeless();
    QVERIFY(QTest::qWaitForWindowExposed(splash));
    label->installEventFilter(&log);
    for (int tick = 0; tick < 15; ++tick)
        splash->tmrSplash_Timer();
    QTRY_VERIFY(steps.contains(QStringLiteral("open")));
    QCOMPARE(steps.count(QStringLiteral("prepare")), 1);
    const qsizetype prepared = steps.indexOf(QStringLiteral("prepare"));
    QVERIFY(steps.indexOf(QStringLiteral("paint 100%")) >= 0);
    QVERIFY(steps.indexOf(QStringLiteral("paint 100%")) < prepared);
    QVERIFY(prepared < steps.indexOf(QStringLiteral("open")));
    QCOMPARE(steps.count(QStringLiteral("open")), 1);

    // Handed over before the queued preparation ran: it does nothing.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    steps.clear();
    splash = Form::instance<frmSplash>();
    for (int tick = 0; tick < 15; ++tick)
        splash->tmrSplash_Timer();
    splash->tmrUnload_Timer();
    QCoreApplication::processEvents();
    QCOMPARE(steps, QStringList{QStringLiteral("open")});
}

// The main window's pictures go into the pixmap cache one a tick, in the idle time after the tick,
// all of them before the bar is full; a picture control made afterwards shows the cached one.
void TestFrmSplash::main_window_pictures_are_decoded_one_a_tick_while_the_bar_fills()
{
    const QStringList pictures{QStringLiteral(":/pictures/main/clock.png"), QStringLiteral(":/pictures/main/yes.png"),
                               QStringLiteral(":/pictures/main/no.png")};
    const auto cached = [](const QString& path) {
        QPixmap picture;
        return QPixmapCache::find(path, &picture);
    };
    QPixmapCache::clear();
    windows::set_main_opener({.open = [] {}, .pictures = pictures});
    splash->show_modeless();
    splash->tmrSplash_Timer();
    QVERIFY(!cached(pictures[0]));
    QCoreApplication::processEvents();
    QVERIFY(cached(pictures[0]));
    QVERIFY(!cached(pictures[1]));
    for (int tick = 1; tick < 3; ++tick) {
        splash->tmrSplash_Timer();
        QCoreApplication::processEvents();
    }
    for (const QString& path : pictures)
        QVERIFY(cached(path));

    QPixmap decoded;
    QPixmapCache::find(pictures[0], &decoded);
    QWidget window;
    QCOMPARE(make_picture(&window, QStringLiteral("img"), pictures[0])->pixmap().cacheKey(), decoded.cacheKey());
}

// The loading screen is a borderless splash window with the author and version lines.
void TestFrmSplash::screen_is_a_borderless_splash_with_its_lines()
{
    QVERIFY(splash->windowFlags().testFlag(Qt::FramelessWindowHint));
    QCOMPARE(splash->windowType(), Qt::SplashScreen);
    QCOMPARE(splash->findChild<QLabel*>(QStringLiteral("lblCopyright"))->text(),
             QStringLiteral("Автор: Torvish\r\nВерсия: 2.01 (бета)"));
    QCOMPARE(splash->findChild<QLabel*>(QStringLiteral("lblCaption"))->text(),
             QStringLiteral("Пожалуйста, немного подождите: идет загрузка..."));
}

// Every label of the loading screen shows its text whole from top to bottom, the percentage at
// its widest too.
void TestFrmSplash::labels_show_their_text_whole()
{
    for (int step = 0; step < 20; ++step)
        splash->splash_step();
    QCOMPARE(load_text(), QStringLiteral(" 100%"));
    const QStringList cutting = labels_cutting_their_text(splash);
    QVERIFY2(cutting.isEmpty(), qPrintable(cutting.join(QLatin1String("; "))));
}

QTEST_MAIN(TestFrmSplash)
#include "test_frmSplash.moc"
