// The cost of building a run's material in the main window, as the data files grow.
//
//   bench_exercises: show_job for the words exercise over a words file of 1,000 to 350,000 lines,
//   and for the connected text over a texts file of 10 to 10,500 records, the largest of each just
//   under the 4 MiB limit of a data file. Every run reads its file afresh, so the cost should grow
//   with the file and stay far below what a user would notice.
//   The faces recall fills each of its nine answer lists with every line of the names file: its
//   set-up (show_execize) is measured up to a names file at its limits of lines and bytes, where it
//   must stay under 100 ms.
//   A data file at its limit can also hold a single record or a few words of any shape. The texts
//   file is measured as one record whose bulk is one word as long as the file, one-letter words,
//   one-letter lines, gaps, words far apart, or a first phrase as long as the file; the words file as
//   one or twenty words that fill it, the names file as one or nine names that fill it. Each shape
//   is measured through the steps that put it on screen, the start (show_job), the recall
//   (show_execize) and the marks (check_execize), each up to the window painted, and the connected
//   text's material also alone (make_run). A step costs about one laying out of the text in its
//   box, within about a second at the limit; a shape whose cost grows faster than the text shows
//   here at once.

#include "app/modMain.h"
#include "exercises/DataReaders.h"
#include "exercises/Run.h"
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

#include <array>
#include <memory>
#include <string>
#include <utility>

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

// What fills a data file at its limit when it holds a single record or a single word.
enum class Shape {
    LongWord,   // one word as long as the file
    ShortWords, // one-letter words, one space apart
    ShortLines, // one-letter lines: each line end is a space of the text
    Gaps,       // gaps one after the other, ten of them filled, the rest left as they are
    SpaceRuns,  // words far apart, runs of spaces between them
    LongPhrase, // the first phrase as long as the file, put into its gap
};

// Room in a data file just under its limit for the bulk of a shape, once the rest is written.
qsizetype room_left(qsizetype written)
{
    return qsizetype(fso::LargestDataFile) - written - 16;
}

QString repeated(const QString& piece, qsizetype room)
{
    return piece.repeated(room / piece.size());
}

// A texts file of one record just under the limit: ten phrases, the star, one line of ten gaps and
// the bulk of the shape after them.
QString shaped_texts_file(Shape shape)
{
    QStringList phrases;
    for (int p = 0; p < 10; ++p)
        phrases.append(cyrillic_word(p, 6) + QLatin1Char(' ') + cyrillic_word(p + 1, 5));
    const QString gaps =
        QStringLiteral("Жили-были <...> и <...>, <...>, <...> да <...>; <...>, <...>, <...>, <...> и <...>. ");
    const qsizetype room = room_left(phrases.join(QStringLiteral("\r\n")).size() + gaps.size() + 10);
    QString bulk;
    switch (shape) {
    case Shape::LongWord:
        bulk = cyrillic_word(1, int(room));
        break;
    case Shape::ShortWords:
        bulk = repeated(QStringLiteral("я "), room);
        break;
    case Shape::ShortLines:
        bulk = repeated(QStringLiteral("я\r\n"), room);
        break;
    case Shape::Gaps:
        bulk = repeated(QStringLiteral("<...> "), room);
        break;
    case Shape::SpaceRuns:
        bulk = repeated(QStringLiteral("я") + QString(63, u' '), room);
        break;
    case Shape::LongPhrase:
        phrases[0] = cyrillic_word(2, int(room));
        break;
    }
    return phrases.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n*\r\n") + gaps + bulk +
           QStringLiteral("\r\nEND\r\n");
}

// A words or names file just under its limit of bytes, shared by count words of one length.
QString filled_file(int count, qint64 limit)
{
    const int length = int((limit - 16) / count) - 2; // CR LF ends each line
    QString file;
    for (int i = 0; i < count; ++i)
        file += cyrillic_word(i, length) + QStringLiteral("\r\n");
    return file;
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

// Each step of a run that puts material on screen: the start shows it, the recall opens the answer
// fields, the marks show the right answers.
enum class Step { Start, Recall, Marks };

// One step of a run of exercise n, up to the window painted as the user then sees it: a label lays
// out its text only when it is painted.
void run_step(qint16 n, Step step)
{
    frmMain* window = windows_holder->window;
    switch (step) {
    case Step::Start:
        window->show_job(n);
        break;
    case Step::Recall:
        window->show_execize(n);
        break;
    case Step::Marks:
        window->check_execize(n);
        break;
    }
    window->grab();
}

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

// The connected text's material alone, as the run draws it, for a texts file of one record at the
// limit.
static void BM_text_material(benchmark::State& state, Shape shape)
{
    windows_holder->write("texts.txt", shaped_texts_file(shape));
    modMain::settings.TextObj = 9;
    const exercise_run::MaterialFiles files{windows_holder->folder.filePath(QStringLiteral("texts")),
                                            modMain::TextsPath, nullptr};
    for (auto _ : state) {
        if (!exercise_run::make_run(4, modMain::settings, files).ok())
            state.SkipWithError("the text could not be built");
    }
}

static void BM_text_run(benchmark::State& state, Shape shape, Step step)
{
    windows_holder->write("texts.txt", shaped_texts_file(shape));
    modMain::settings.TextObj = 9;
    modMain::settings.TextHelp = 1;
    if (!windows_holder->window->show_job(4))
        state.SkipWithError("the text could not be built");
    for (auto _ : state)
        run_step(4, step);
}

// Each shape of a texts file at its limit, its material alone and each step of its run.
static void register_text_shapes()
{
    const std::array<std::pair<const char*, Shape>, 6> shapes{{{"LongWord", Shape::LongWord},
                                                               {"ShortWords", Shape::ShortWords},
                                                               {"ShortLines", Shape::ShortLines},
                                                               {"Gaps", Shape::Gaps},
                                                               {"SpaceRuns", Shape::SpaceRuns},
                                                               {"LongPhrase", Shape::LongPhrase}}};
    const std::array<std::pair<const char*, Step>, 3> steps{
        {{"start", Step::Start}, {"recall", Step::Recall}, {"marks", Step::Marks}}};
    for (const auto& [name, shape] : shapes) {
        benchmark::RegisterBenchmark((std::string("BM_text_material/") + name).c_str(), [shape = shape](
                                                                                            benchmark::State& state) {
            BM_text_material(state, shape);
        })->Unit(benchmark::kMillisecond);
        for (const auto& [step_name, step] : steps) {
            benchmark::RegisterBenchmark(
                (std::string("BM_text_run/") + name + "_" + step_name).c_str(),
                [shape = shape, step = step](benchmark::State& state) { BM_text_run(state, shape, step); })
                ->Unit(benchmark::kMillisecond);
        }
    }
}

// Words as long as the words file allows: one word the size of the file, or twenty that share it,
// through the start, the recall and the marks (every answer empty, so each mark shows the word).
static void BM_words_run(benchmark::State& state, int count, Step step)
{
    windows_holder->write("slova.txt", filled_file(count, fso::LargestDataFile));
    modMain::settings.SlovaObj = count - 1;
    modMain::settings.SlovaLevel = 3;
    if (!windows_holder->window->show_job(1))
        state.SkipWithError("the words could not be drawn");
    for (auto _ : state)
        run_step(1, step);
}
BENCHMARK_CAPTURE(BM_words_run, one_word_start, 1, Step::Start)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_words_run, one_word_marks, 1, Step::Marks)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_words_run, twenty_words_start, 20, Step::Start)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_words_run, twenty_words_marks, 20, Step::Marks)->Unit(benchmark::kMillisecond);

// Names as long as the names file allows: one name the size of the file, or nine that share it,
// shown under the faces, put into every answer list at the recall, and shown again with the marks.
static void BM_faces_run(benchmark::State& state, int count, Step step)
{
    windows_holder->write("men_names.txt", filled_file(count, data_readers::NamesFileLimits.bytes));
    modMain::settings.PicObj = count - 1;
    modMain::settings.PicPol = QStringLiteral("1");
    if (!windows_holder->window->show_job(3))
        state.SkipWithError("the faces could not be drawn");
    for (auto _ : state)
        run_step(3, step);
}
BENCHMARK_CAPTURE(BM_faces_run, one_name_start, 1, Step::Start)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_faces_run, one_name_recall, 1, Step::Recall)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_faces_run, one_name_marks, 1, Step::Marks)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_faces_run, nine_names_start, 9, Step::Start)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_faces_run, nine_names_recall, 9, Step::Recall)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_faces_run, nine_names_marks, 9, Step::Marks)->Unit(benchmark::kMillisecond);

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
    register_text_shapes();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    windows_holder.reset();
    return 0;
}
