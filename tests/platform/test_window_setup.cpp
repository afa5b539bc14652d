#include "platform/Fonts.h"
#include "platform/WindowSetup.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

namespace {

class Ticking : public QWidget {
    Q_OBJECT
public:
    int ticks = 0;
    void tick() { ++ticks; }
};

} // namespace

class TestWindowSetup : public QObject {
    Q_OBJECT

private slots:
    void title_bar_gives_the_boxes_asked_for_data();
    void title_bar_gives_the_boxes_asked_for();
    void font_is_set_only_when_given();
    void timer_kind_data();
    void timer_kind();
};

Q_DECLARE_METATYPE(TitleBar)

void TestWindowSetup::title_bar_gives_the_boxes_asked_for_data()
{
    QTest::addColumn<TitleBar>("title_bar");
    QTest::addColumn<bool>("minimise");
    QTest::addColumn<bool>("frameless");
    QTest::newRow("a close box only") << TitleBar::Close << false << false;
    QTest::newRow("close and minimise") << TitleBar::CloseAndMinimise << true << false;
    QTest::newRow("a loading screen has none") << TitleBar::None << false << true;
}

// A window gets its name, title and white background, and the title bar it asks for: never a
// maximise box, a minimise box only where asked.
void TestWindowSetup::title_bar_gives_the_boxes_asked_for()
{
    QFETCH(TitleBar, title_bar);
    QFETCH(bool, minimise);
    QFETCH(bool, frameless);
    QWidget window;
    set_up_window(&window, {.name = "frmProbe", .title = QStringLiteral("Проба"), .title_bar = title_bar});
    QCOMPARE(window.objectName(), QStringLiteral("frmProbe"));
    QCOMPARE(window.windowTitle(), QStringLiteral("Проба"));
    QCOMPARE(window.palette().color(QPalette::Window), QColor(Qt::white));
    QVERIFY(window.autoFillBackground());
    const Qt::WindowFlags flags = window.windowFlags();
    QCOMPARE(flags.testFlag(Qt::WindowMinimizeButtonHint), minimise);
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QCOMPARE(flags.testFlag(Qt::FramelessWindowHint), frameless);
}

// The card game's windows give no font and keep the one they inherit; the others set theirs.
void TestWindowSetup::font_is_set_only_when_given()
{
    QWidget plain;
    set_up_window(&plain, {.name = "frmPlain", .title = QString()});
    QVERIFY(!plain.testAttribute(Qt::WA_SetFont));

    QWidget lettered;
    set_up_window(&lettered, {.name = "frmLettered", .title = QString(), .font_points = 9.75});
    QVERIFY(lettered.testAttribute(Qt::WA_SetFont));
    QCOMPARE(lettered.font(), fonts::tahoma(9.75));
}

Q_DECLARE_METATYPE(TimerKind)

void TestWindowSetup::timer_kind_data()
{
    QTest::addColumn<TimerKind>("kind");
    QTest::addColumn<bool>("repeats");
    QTest::addColumn<Qt::TimerType>("type");
    QTest::newRow("coarse repeats") << TimerKind::Coarse << true << Qt::CoarseTimer;
    QTest::newRow("precise repeats to the millisecond") << TimerKind::Precise << true << Qt::PreciseTimer;
    QTest::newRow("single shot fires once") << TimerKind::SingleShot << false << Qt::CoarseTimer;
}

// A window's timer is named, stopped until started, and calls its handler once or on every
// interval by its kind: the card game's steps must not repeat, the countdown must not drift.
void TestWindowSetup::timer_kind()
{
    QFETCH(TimerKind, kind);
    QFETCH(bool, repeats);
    QFETCH(Qt::TimerType, type);
    Ticking window;
    QTimer* timer = make_timer(&window, "tmrProbe", 5, &Ticking::tick, kind);
    QCOMPARE(timer->objectName(), QStringLiteral("tmrProbe"));
    QCOMPARE(timer->parent(), &window);
    QVERIFY(!timer->isActive());
    QCOMPARE(timer->timerType(), type);

    timer->start();
    QTRY_VERIFY(window.ticks >= 1);
    if (repeats) {
        QTRY_VERIFY(window.ticks >= 3);
    } else {
        QTest::qWait(50);
        QCOMPARE(window.ticks, 1);
        QVERIFY(!timer->isActive());
    }
}

QTEST_MAIN(TestWindowSetup)
#include "test_window_setup.moc"
