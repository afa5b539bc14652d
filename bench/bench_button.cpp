#include "controls/ZelkButton.h"
#include "platform/Fonts.h"
#include "platform/Geometry.h"

#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <string>
#include <utility>

#include <ctime>

namespace {

// A house button of the main window's size, shown offscreen on a host.
struct Shown {
    std::unique_ptr<QWidget> host = std::make_unique<QWidget>();
    ZelkButton* button = make_house_button(host.get(), QStringLiteral("Начать упражнение"), 8.25, 0x00DCC5B4, 2);

    Shown()
    {
        place(button, 0, 0, 2490, 345);
        host->resize(200, 40);
        host->show();
        QCoreApplication::processEvents();
    }
};

// One full layout with its paint of face and bevel (the style setter runs exactly that), then the
// blit of the face image to the screen.
void layout_and_paint(benchmark::State& state)
{
    Shown shown;
    QWidget* face = shown.button->findChild<QWidget*>(QStringLiteral("Pic1"));
    for (auto _ : state) {
        shown.button->setStyle(ZelkButton::StyleInline);
        face->repaint();
    }
}
BENCHMARK(layout_and_paint);

// One layout and paint of the face image, without the blit.
void layout_only(benchmark::State& state)
{
    Shown shown;
    for (auto _ : state)
        shown.button->setStyle(ZelkButton::StyleInline);
}
BENCHMARK(layout_only);

// One tick of the hover poll while the pointer rests on the button.
void hover_poll_tick(benchmark::State& state)
{
    Shown shown;
    QCursor::setPos(shown.button->mapToGlobal(QPoint(10, 10)));
    for (auto _ : state)
        QMetaObject::invokeMethod(shown.button, "poll_hover", Qt::DirectConnection);
}
BENCHMARK(hover_poll_tick);

double process_cpu_seconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// Lets the program and the X server follow what was just done, for a while.
void settle(int ms = 300)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// Where the pointer rests once it has come onto a button: on the button itself, there under a
// modal box, on the column just right of the button or the row just below it (inside by the
// button's own bounds, on the host for Qt), or on another top-level window lying over the button,
// one of this program or one of another program.
enum class Rest {
    OnTheButton,
    UnderAModalBox,
    OnTheColumnRightOfIt,
    OnTheRowBelowIt,
    OnOwnWindowOverIt,
    OnOtherProgramsWindowOverIt
};

// The share of one core that the whole program spends while the pointer rests for a second, the
// event loop running as in use. Run it on a real display for the true cost, where each pointer
// query is a round trip to the X server:
//   QT_QPA_PLATFORM=xcb xvfb-run -a build/bench/bench_button --benchmark_filter=resting
// (the window of another program is xev's, from x11-utils).
void resting_on_a_button(benchmark::State& state, Rest rest)
{
    // The pointer comes onto the button from afar once the window has settled where it was put.
    QCursor::setPos(QGuiApplication::primaryScreen()->geometry().bottomRight());
    Shown shown;
    shown.host->move(100, 100);
    settle();
    ZelkButton* button = shown.button;
    // The pointer stays inside the button's bounds throughout: the hover must not end.
    int mouse_outs = 0;
    QObject::connect(button, &ZelkButton::MouseOut, button, [&mouse_outs] { ++mouse_outs; });
    // The window over the button covers it from its middle on, leaving its left end free.
    const QRect cover(button->mapToGlobal(QPoint(button->width() / 2, -10)), QSize(200, 60));
    std::unique_ptr<QWidget> own_cover;
    QProcess other_cover;
    if (rest == Rest::OnOwnWindowOverIt) {
        own_cover = std::make_unique<QWidget>(nullptr, Qt::FramelessWindowHint);
        own_cover->setGeometry(cover);
        own_cover->show();
    } else if (rest == Rest::OnOtherProgramsWindowOverIt) {
        other_cover.setStandardOutputFile(QProcess::nullDevice());
        other_cover.start(
            QStringLiteral("xev"),
            {QStringLiteral("-geometry"),
             QStringLiteral("%1x%2+%3+%4").arg(cover.width()).arg(cover.height()).arg(cover.x()).arg(cover.y())});
        if (!other_cover.waitForStarted(5000)) {
            state.SkipWithError("xev did not start");
            return;
        }
    }
    settle();
    // Two steps onto the button, each seen on its own: the window system folds moves together,
    // and a move to where the last one ended (the previous run's spot) is not passed on at all.
    QCursor::setPos(button->mapToGlobal(QPoint(5, 5)));
    settle();
    QCursor::setPos(button->mapToGlobal(QPoint(10, 10)));
    settle();
    switch (rest) {
    case Rest::OnTheColumnRightOfIt:
        QCursor::setPos(button->mapToGlobal(QPoint(button->width(), 10)));
        break;
    case Rest::OnTheRowBelowIt:
        QCursor::setPos(button->mapToGlobal(QPoint(10, button->height())));
        break;
    case Rest::OnOwnWindowOverIt:
    case Rest::OnOtherProgramsWindowOverIt:
        QCursor::setPos(button->mapToGlobal(QPoint(button->width() / 2 + 20, 10)));
        break;
    default:
        break;
    }
    settle();
    auto* poll = button->findChild<QTimer*>(QStringLiteral("Timer1"));

    std::unique_ptr<QMessageBox> box;
    if (rest == Rest::UnderAModalBox) {
        box = std::make_unique<QMessageBox>(QMessageBox::Question, QStringLiteral("Выход"),
                                            QStringLiteral("Вы действительно хотите выйти?"));
        box->setWindowModality(Qt::ApplicationModal);
        box->show();
        QCoreApplication::processEvents();
    }

    double busy = 0;
    double wall = 0;
    for (auto _ : state) {
        QEventLoop loop;
        QTimer::singleShot(1000, &loop, &QEventLoop::quit);
        QElapsedTimer clock;
        const double cpu_before = process_cpu_seconds();
        clock.start();
        loop.exec();
        busy += process_cpu_seconds() - cpu_before;
        wall += double(clock.nsecsElapsed()) / 1e9;
    }
    state.counters["cpu_percent"] = 100.0 * busy / wall;
    // 1 when the hover poll still ticked at the end.
    state.counters["poll_ticking"] = poll && poll->isActive() ? 1 : 0;
    state.counters["mouse_outs"] = mouse_outs;
    if (other_cover.state() != QProcess::NotRunning) {
        other_cover.terminate();
        other_cover.waitForFinished(3000);
    }
}

// Each resting place as a benchmark of its own: resting_on_a_button/<place>.
void register_resting_places()
{
    const std::array<std::pair<const char*, Rest>, 6> places{{
        {"pointer_still", Rest::OnTheButton},
        {"under_a_modal_box", Rest::UnderAModalBox},
        {"on_the_column_right_of_it", Rest::OnTheColumnRightOfIt},
        {"on_the_row_below_it", Rest::OnTheRowBelowIt},
        {"on_own_window_over_it", Rest::OnOwnWindowOverIt},
        {"on_other_programs_window_over_it", Rest::OnOtherProgramsWindowOverIt},
    }};
    for (const auto& [name, rest] : places)
        benchmark::RegisterBenchmark((std::string("resting_on_a_button/") + name).c_str(), resting_on_a_button, rest)
            ->Iterations(3)
            ->Unit(benchmark::kMillisecond);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    fonts::load_fonts();
    register_resting_places();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
