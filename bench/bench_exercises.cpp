// The cost of building a run's material in the main window, as the data files grow.
//
//   bench_exercises: show_job for the words exercise over a words file of 1,000 to 350,000 lines,
//   and for the connected text over a texts file of 10 to 10,500 records, the largest of each just
//   under the 4 MiB limit of a data file. Every run reads its file afresh, so the cost should grow
//   with the file and stay far below what a user would notice.
//   The faces recall fills each of its nine answer lists with every line of the names file: its
//   set-up (show_execize) is measured up to a names file at its limits of lines and bytes, where it
//   must stay under 100 ms.

#include "app/modMain.h"
#include "exercises/DataReaders.h"
#include "exercises/frmMain.h"
#include "platform/Application.h"
#include "platform/Fonts.h"
#include "platform/MessageBox.h"
#include "platform/TextFile.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>

namespace {

QString cyrillic_word(int seed, int length)
{
    QString word;
    for (int i = 0; i < length; ++i)
        word.append(QChar(u'а' + (seed * 7 + i * 13) % 32));
    return word;
}

// A words file of the given number of lines: words of 1 to 12 letters, a comment now and then.
QString words_file(int lines)
{
    QString text;
    for (int i = 0; i < lines; ++i) {
        if (i % 50 == 0)
            text += QStringLiteral("// раздел %1\r\n").arg(i / 50);
        else
            text += QStringLiteral("  ") + cyrillic_word(i, 1 + i % 12) + QStringLiteral(" \r\n");
    }
    return text;
}

// A texts file of the given number of records, each ten phrases, the star and a text of four lines.
QString texts_file(int records)
{
    QString text;
    for (int r = 0; r < records; ++r) {
        text += QStringLiteral("// текст %1\r\n").arg(r + 1);
        for (int p = 0; p < 10; ++p)
            text += cyrillic_word(r + p, 6) + QLatin1Char(' ') + cyrillic_word(p, 5) + QStringLiteral("\r\n");
        text += QStringLiteral("*\r\n");
        for (int line = 0; line < 4; ++line) {
            text += QStringLiteral("Жили-были %1 и <...>, а рядом <...>, ").arg(cyrillic_word(r, 7));
            text += line == 3 ? QStringLiteral("<...> и <...>.\r\n") : QStringLiteral("<...> ещё.\r\n");
        }
        text += QStringLiteral("END\r\n");
    }
    return text;
}

// A names file of the given number of lines, each name as long as the file's byte limit allows at
// the largest count, so the last point of the range is a file at both limits.
QString names_file(int lines)
{
    const data_readers::FileLimits& limits = data_readers::NamesFileLimits;
    const int length = int(limits.bytes / limits.lines) - 2; // CR LF ends each line
    QString text;
    for (int i = 0; i < lines; ++i) {
        QString name = QStringLiteral("Имя") + QString::number(i);
        name += QString(length - name.size(), u'я');
        text += name + QStringLiteral("\r\n");
    }
    return text;
}

// A main window over a program folder of its own with the shipped help file.
struct Window {
    QTemporaryDir folder;
    frmMain* window = nullptr;

    Window()
    {
        QDir().mkpath(folder.filePath(QStringLiteral("texts")));
        QFile::copy(QCoreApplication::applicationDirPath() + QStringLiteral("/../texts/help.txt"),
                    folder.filePath(QStringLiteral("texts/help.txt")));
        application::set_program_folder(folder.path());
        modMain::build_paths(folder.path());
        Form::set_quit_when_last_unloaded(false);
        message_box_hook::install();
        window = new frmMain;
        window->show_modeless();
        window->control_timer()->stop();
    }
    ~Window()
    {
        message_box_hook::answer_next(MsgAnswer::Yes);
        window->End_Program();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        message_box_hook::uninstall();
    }
    void write(const char* name, const QString& text) const
    {
        fso::write_all(folder.filePath(QStringLiteral("texts/") + QLatin1String(name)), text);
    }
};

std::unique_ptr<Window> windows_holder;

} // namespace

static void BM_show_job_words(benchmark::State& state)
{
    windows_holder->write("slova.txt", words_file(int(state.range(0))));
    modMain::settings.SlovaObj = 19;
    modMain::settings.SlovaLevel = 2;
    for (auto _ : state) {
        if (!windows_holder->window->show_job(1))
            state.SkipWithError("the words could not be drawn");
    }
    state.SetComplexityN(state.range(0));
}
// The last point is a words file just under its 4 MiB limit.
BENCHMARK(BM_show_job_words)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Arg(350000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

static void BM_show_job_text(benchmark::State& state)
{
    windows_holder->write("texts.txt", texts_file(int(state.range(0))));
    modMain::settings.TextObj = 9;
    for (auto _ : state) {
        if (!windows_holder->window->show_job(4))
            state.SkipWithError("the text could not be built");
    }
    state.SetComplexityN(state.range(0));
}
// The last point is a texts file just under its 4 MiB limit.
BENCHMARK(BM_show_job_text)
    ->RangeMultiplier(10)
    ->Range(10, 1000)
    ->Arg(10500)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

static void BM_faces_recall_setup(benchmark::State& state)
{
    windows_holder->write("men_names.txt", names_file(int(state.range(0))));
    modMain::settings.PicObj = 8;
    modMain::settings.PicPol = QStringLiteral("1");
    if (!windows_holder->window->show_job(3))
        state.SkipWithError("the faces could not be drawn");
    for (auto _ : state)
        windows_holder->window->show_execize(3);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_faces_recall_setup)->RangeMultiplier(10)->Range(50, 5000)->Unit(benchmark::kMillisecond)->Complexity();

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    fonts::load_fonts();
    windows_holder = std::make_unique<Window>();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    windows_holder.reset();
    return 0;
}
