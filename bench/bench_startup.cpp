// Start-up and countdown timing of the real windows.
//
//   bench_startup: the time from entering Main to the main window's first paint, beside a bare
//   QWidget shown the same way, each a cold start in a process of its own; and how far a 20-second
//   memorise phase drifts from 20 s.
// Run it on a display (xvfb-run build/bench/bench_startup) to include the window system's share.

#include "app/Main.h"
#include "app/Windows.h"
#include "app/frmSplash.h"
#include "app/modMain.h"
#include "controls/ZelkButton.h"
#include "exercises/frmMain.h"
#include "platform/Application.h"
#include "platform/Fonts.h"
#include "platform/MessageBox.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <memory>
#include <utility>

namespace {

// Started as the process enters main(), for the start as the user sees it.
QElapsedTimer process_clock;

// The loading screen's own waits: 15 ticks of its 2 ms timer, then the 10 ms hand-over timer.
constexpr double SplashTimerStepsMs = 15 * 2 + 10;

// Quits a loop at a widget's first paint and keeps the moment.
class FirstPaint : public QObject {
public:
    FirstPaint(QEventLoop& loop, QElapsedTimer& clock) : loop_(loop), clock_(clock) {}
    qint64 at_ns = -1;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && at_ns < 0) {
            at_ns = clock_.nsecsElapsed();
            loop_.quit();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QEventLoop& loop_;
    QElapsedTimer& clock_;
};

struct ProgramFolder {
    QTemporaryDir dir;
    ProgramFolder()
    {
        const QDir texts(QCoreApplication::applicationDirPath() + QStringLiteral("/../texts"));
        QDir().mkpath(dir.filePath(QStringLiteral("texts")));
        for (const QString& name : texts.entryList(QDir::Files))
            QFile::copy(texts.filePath(name), dir.filePath(QStringLiteral("texts/") + name));
        application::set_program_folder(dir.path());
    }
};

void close_program()
{
    message_box_hook::answer_next(MsgAnswer::Yes);
    if (auto* main = Form::loaded_instance<frmMain>())
        main->End_Program();
    const QList<Form*> forms = Form::loaded_forms();
    for (Form* form : forms)
        form->unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    message_box_hook::reset();
}

// One cold start in this process, as the program makes it: the fonts loaded, then the clock runs
// from entering Main (or showing the bare window) to the first paint. Prints the milliseconds.
int cold_start(const QString& what)
{
    // The temporary program folder is the benchmark's own doing, not part of either start.
    QElapsedTimer setup;
    setup.start();
    ProgramFolder folder;
    const qint64 setup_ns = setup.nsecsElapsed();
    QEventLoop loop;
    QElapsedTimer clock;
    FirstPaint paint(loop, clock);
    std::unique_ptr<QWidget> bare;
    frmMain* prepared = nullptr;
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    if (what == QLatin1String("velmora")) {
        // As the program does: the window built while the full bar waits, loaded and shown at the
        // hand-over.
        const auto prepare = [&paint, &prepared] {
            if (!prepared) {
                prepared = new frmMain;
                prepared->installEventFilter(&paint);
            }
        };
        windows::set_main_opener({[&prepared, prepare] {
                                      prepare();
                                      std::exchange(prepared, nullptr)->show_modeless();
                                  },
                                  prepare, frmMain::pictures()});
        clock.start();
        Main();
    } else {
        clock.start();
        bare = std::make_unique<QWidget>();
        bare->installEventFilter(&paint);
        bare->resize(552, 528);
        bare->show();
    }
    loop.exec();
    const qint64 since_process = process_clock.nsecsElapsed() - (clock.nsecsElapsed() - paint.at_ns) - setup_ns;
    std::printf("%.3f %.3f\n", paint.at_ns / 1e6, since_process / 1e6);
    windows::set_main_opener({});
    delete prepared;
    close_program();
    return paint.at_ns < 0 ? 1 : 0;
}

struct ColdStart {
    double from_entry_ms = 0;
    double from_process_ms = 0;
};

ColdStart run_cold_start(const char* what)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--cold-start"), QLatin1String(what)});
    child.waitForFinished(20000);
    const QList<QByteArray> figures = child.readAllStandardOutput().trimmed().split(' ');
    if (figures.size() != 2)
        return {};
    return {figures[0].toDouble(), figures[1].toDouble()};
}

// Both starts alternate, each in a fresh process, so neither inherits the other's warm caches.
void BM_ColdStartToFirstPaint(benchmark::State& state)
{
    ColdStart velmora_sum;
    ColdStart bare_sum;
    for (auto _ : state) {
        const ColdStart bare = run_cold_start("bare");
        const ColdStart velmora = run_cold_start("velmora");
        bare_sum.from_entry_ms += bare.from_entry_ms;
        bare_sum.from_process_ms += bare.from_process_ms;
        velmora_sum.from_entry_ms += velmora.from_entry_ms;
        velmora_sum.from_process_ms += velmora.from_process_ms;
        state.SetIterationTime(velmora.from_entry_ms / 1000);
    }
    const auto n = double(state.iterations());
    const double velmora_entry = velmora_sum.from_entry_ms / n - SplashTimerStepsMs;
    const double velmora_process = velmora_sum.from_process_ms / n - SplashTimerStepsMs;
    state.counters["main_ms"] = velmora_sum.from_entry_ms / n;
    state.counters["bare_ms"] = bare_sum.from_entry_ms / n;
    state.counters["ratio_from_entry"] = velmora_entry / (bare_sum.from_entry_ms / n);
    state.counters["process_main_ms"] = velmora_sum.from_process_ms / n;
    state.counters["process_bare_ms"] = bare_sum.from_process_ms / n;
    state.counters["ratio_from_process"] = velmora_process / (bare_sum.from_process_ms / n);
}

// The countdown runs on a precise timer: from the start of a 20-second run to the recall.
void BM_CountdownDrift20s(benchmark::State& state)
{
    ProgramFolder folder;
    modMain::build_paths(folder.dir.path());
    modMain::load_options();
    for (auto _ : state) {
        modMain::settings.SlovaTime = 20;
        modMain::CurrentExercise = 1;
        auto* window = new frmMain;
        window->show_modeless();
        QEventLoop loop;
        QElapsedTimer clock;
        qint64 recall_ns = -1;
        QObject::connect(window->time_timer(), &QTimer::timeout, &loop, [&] {
            if (recall_ns < 0 && window->run_state() == frmMain::RunState::Recall) {
                recall_ns = clock.nsecsElapsed();
                loop.quit();
            }
        });
        QTimer::singleShot(30000, &loop, &QEventLoop::quit);
        clock.start();
        emit window->findChild<ZelkButton*>(QStringLiteral("cmd"))->Click();
        loop.exec();
        const double drift_ms = recall_ns / 1e6 - 20000.0;
        state.SetIterationTime(recall_ns / 1e9);
        state.counters["drift_ms"] = drift_ms;
        close_program();
    }
}

} // namespace

BENCHMARK(BM_ColdStartToFirstPaint)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_CountdownDrift20s)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char* argv[])
{
    process_clock.start();
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    fonts::load_fonts();
    QApplication::setQuitOnLastWindowClosed(false);
    Form::set_quit_when_last_unloaded(false);
    message_box_hook::install();
    if (argc == 3 && qstrcmp(argv[1], "--cold-start") == 0)
        return cold_start(QString::fromLatin1(argv[2]));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
