/*
 * Keeps the paths and settings that the windows share, and does the file work behind them.
 * build_paths has to run before load_options, since the settings are read from OptionsPath; each
 * value passes through read_number, and the whole-number ones also through read_whole, before it
 * lands in settings. write_option names its section and key from the same table, so a saved value
 * is found again at the next load. The help routines reverse a file in place and look up sections
 * in a plain one. Failures come back as results or message texts, which callers such as code_file
 * then show.
 */
#include "app/modMain.h"

#include "app/modTorvish.h"
#include "platform/Basic.h"
#include "platform/Ini.h"
#include "platform/TextFile.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <limits>

namespace modMain {

QString OptionsPath;
QString TextsPath;
QString HelpPath;
// Stays empty until prepare_help_files sets it; delete_help_work_copy tests for that and then
// removes nothing.
QString HelpWorkPath;

qint16 CurrentExercise = 1;
bool AnimateLoad = false;

Settings settings;
bool OptionsTooLarge = false;

void build_paths(const QString& program_folder)
{
    OptionsPath = program_folder + QStringLiteral("/options.ini");
    TextsPath = program_folder + QStringLiteral("/texts/texts.txt");
    HelpPath = program_folder + QStringLiteral("/texts/help.txt");
}

QString help_work_path()
{
    return HelpPath + QStringLiteral("_decode");
}

double chisla_bound_value(const ChislaBound& bound)
{
    // get_if gives null when the bound holds the typed text, so the std::get below cannot throw.
    if (const double* number = std::get_if<double>(&bound))
        return *number;
    return basic::to_double(std::get<QString>(bound)).value_or(0.0);
}

QString chisla_bound_text(const ChislaBound& bound)
{
    if (const double* number = std::get_if<double>(&bound))
        return basic::cstr(*number);
    return std::get<QString>(bound);
}

namespace {

double read_number(Option option)
{
    // The default goes in as text, so a missing key takes the same path through val as a stored
    // value.
    const OptionKey& k = option_key(option);
    const QString text = modTorvish::read_ini(OptionsPath, QLatin1String(k.section), QLatin1String(k.key),
                                              QString::number(k.default_value));
    return basic::val(text);
}

// A whole-number setting: rounded half to even; out of 32 bits, or outside its exercise's list for
// an item count, it keeps its default.
qint32 read_whole(Option option)
{
    const qint32 fallback = default_of(option);
    const auto value = basic::round_i32(read_number(option));
    if (!value)
        return fallback;
    // Only an item count matches a row; times and choices pass through unchecked here. For
    // SlovaObj, with 20 items, 19 is kept, while 20 or -1 gives the default.
    for (const ExerciseRow& row : ExerciseRows) {
        if (row.count == option && (*value < 0 || *value >= row.items))
            return fallback;
    }
    return *value;
}

} // namespace

void load_options()
{
    OptionsTooLarge = profile::is_too_large(OptionsPath);
    Settings& s = settings;
    s.SlovaTime = read_whole(Option::SlovaTime);
    s.SlovaObj = read_whole(Option::SlovaObj);
    s.SlovaLevel = read_whole(Option::SlovaLevel);
    s.ChislaTime = read_whole(Option::ChislaTime);
    s.ChislaObj = read_whole(Option::ChislaObj);
    // The bound itself may be fractional; only one whose drawn numbers would leave 32 bits is refused
    // and takes the default.
    const double bound = read_number(Option::ChislaLevel);
    // The comparison is also false for a NaN, which therefore takes the default. Both branches are
    // double, so after a load the bound holds a number and not a text.
    s.ChislaLevel = std::abs(bound) <= MaxNumbersBound ? bound : double(default_of(Option::ChislaLevel));
    s.PicTime = read_whole(Option::PicTime);
    s.PicObj = read_whole(Option::PicObj);
    s.PicPol = basic::cstr(read_number(Option::PicPol));
    s.TextTime = read_whole(Option::TextTime);
    s.TextObj = read_whole(Option::TextObj);
    s.TextHelp = read_whole(Option::TextHelp);
}

bool write_option(const QString& file, Option option, double value)
{
    const OptionKey& k = option_key(option);
    return modTorvish::write_ini(file, QLatin1String(k.section), QLatin1String(k.key), basic::str(value));
}

// Reversal is its own inverse, so the same call codes a plain file and decodes a coded one: "END."
// becomes ".DNE" and back.
CodeResult reverse_file(const QString& path, bool reserve)
{
    if (!fso::file_exists(path))
        return CodeResult::Missing;
    auto text = fso::read_all(path, LargestHelpFile);
    if (!text)
        return CodeResult::Unreadable;
    // The reserve copy comes before the rewrite, so a failed copy returns with the file itself
    // still untouched.
    if (reserve && !fso::copy_file(path, path + QStringLiteral("(Reserve_Copy).txt"), LargestHelpFile))
        return CodeResult::Unwritable;
    // The code page has one byte a character, so reversing the characters reverses the bytes.
    std::reverse(text->begin(), text->end());
    return fso::write_all(path, *text) ? CodeResult::Done : CodeResult::Unwritable;
}

QString code_file_message(CodeResult result, const QString& path)
{
    const QString start = QStringLiteral("Файл по адресу (") + path + QStringLiteral(")\r\n");
    switch (result) {
    case CodeResult::Missing:
        return start + QStringLiteral(" не был найден, кодирование отменено");
    case CodeResult::Unreadable:
        return start + QStringLiteral(" не удалось прочитать, кодирование отменено");
    case CodeResult::Unwritable:
        return start + QStringLiteral(" не удалось записать, кодирование отменено");
    case CodeResult::Done:
        break;
    }
    // Reached for Done, which has no message.
    return {};
}

QString work_copy_message(const QString& path)
{
    return QStringLiteral("Файл по адресу (") + path + QStringLiteral(")\r\n") +
           QStringLiteral(" не удалось записать, рабочая копия справки не создана");
}

// One forward pass: find the header, then collect lines up to the terminator. Errors are returned
// as ordinary text, so a caller cannot tell them from a body by type.
QString read_section(const QString& path, const QString& header)
{
    if (!fso::file_exists(path))
        return QStringLiteral("Ошибка, файл не был найден!");
    fso::TextStream stream(path, LargestHelpFile);
    if (!stream.ok())
        return QStringLiteral("Ошибка, файл не был найден!");

    const QString wanted = basic::ucase(basic::trim_spaces(header));
    bool found = false;
    while (!stream.at_end_of_stream()) {
        // The whole line must match, apart from case and outer spaces; the first match wins.
        if (basic::ucase(basic::trim_spaces(stream.read_line())) == wanted) {
            found = true;
            break;
        }
    }
    if (!found)
        return QStringLiteral("Указанная строка в файле ") + path + QStringLiteral(" не найдена!");

    // A section that runs to the end of the file without its terminator gives what it holds.
    QString body;
    while (!stream.at_end_of_stream()) {
        const QString line = stream.read_line();
        // Unlike the header, the terminator is compared exactly: "end." or "END. " counts as body
        // text.
        if (line == QLatin1String("END.") || line == QLatin1String("."))
            break;
        // Skips empty lines only ahead of the first kept line; later ones stay as paragraph
        // breaks.
        if (body.isEmpty() && line.isEmpty())
            continue;
        body += line + QStringLiteral("\r\n");
    }
    return body;
}

QString percent_text(qint32 right, qint32 last, const QLocale& locale)
{
    // Widened first, because adding 1 to the largest 32-bit value would overflow. A last of -1
    // means no items and gives "0" instead of a division by zero.
    const qint64 count = qint64(last) + 1;
    if (count == 0)
        return QStringLiteral("0");
    // With last 9 there are 10 items, so each is worth 10 and 7 right give 70.
    const double share = 100.0 / double(count);
    return basic::cstr(share * double(right), locale);
}

} // namespace modMain
