#pragma once

#include <QLocale>
#include <QString>
#include <QtGlobal>

#include <array>
#include <variant>

// The state every window shares, with program lifetime, and the routines that go with it.
namespace modMain {

// Paths built once at start from the program folder.
extern QString OptionsPath;  // <program folder>/options.ini
extern QString TextsPath;    // <program folder>/texts/texts.txt
extern QString HelpPath;     // <program folder>/texts/help.txt
extern QString HelpWorkPath; // help_work_path(), set by the main window's load

extern qint16 CurrentExercise; // 1 to 4
extern bool AnimateLoad;       // false from start to end

// The numbers bound: a number after start, the text as typed after a save in the options dialog.
using ChislaBound = std::variant<double, QString>;

// The twelve keys of options.ini, in the order the save step writes them, each page's three
// together; load_options and the options dialog's save both go by this table.
enum class Option {
    SlovaTime,
    SlovaObj,
    SlovaLevel,
    ChislaTime,
    ChislaObj,
    ChislaLevel,
    PicTime,
    PicObj,
    PicPol,
    TextTime,
    TextObj,
    TextHelp,
};
struct OptionKey {
    const char* section;
    const char* key;
    qint32 default_value;
};
inline constexpr std::array<OptionKey, 12> OptionKeys{{
    {"exercise1_slova", "SlovaTime", 40},
    {"exercise1_slova", "SlovaObj", 19},
    {"exercise1_slova", "SlovaLevel", 2},
    {"exercise2_chisla", "ChislaTime", 40},
    {"exercise2_chisla", "ChislaObj", 19},
    {"exercise2_chisla", "ChislaLevel", 100},
    {"exercise3_pic", "picTime", 30},
    {"exercise3_pic", "picObj", 8},
    {"exercise3_pic", "picPol", 1},
    {"exercise4_text", "textTime", 60},
    {"exercise4_text", "textObj", 9},
    {"exercise4_text", "textHelp", 1},
}};
constexpr const OptionKey& option_key(Option option)
{
    return OptionKeys[std::size_t(option)];
}

constexpr qint32 default_of(Option option)
{
    return option_key(option).default_value;
}

// The twelve settings, one value: {} gives every default of the table. The item counts hold the
// last index, that is the count - 1.
struct Settings {
    qint32 SlovaTime = default_of(Option::SlovaTime);
    qint32 SlovaObj = default_of(Option::SlovaObj);
    qint32 SlovaLevel = default_of(Option::SlovaLevel);
    qint32 ChislaTime = default_of(Option::ChislaTime);
    qint32 ChislaObj = default_of(Option::ChislaObj);
    ChislaBound ChislaLevel = double(default_of(Option::ChislaLevel));
    qint32 PicTime = default_of(Option::PicTime);
    qint32 PicObj = default_of(Option::PicObj);
    QString PicPol = QString::number(default_of(Option::PicPol)); // "1" men, "2" women
    qint32 TextTime = default_of(Option::TextTime);
    qint32 TextObj = default_of(Option::TextObj);
    qint32 TextHelp = default_of(Option::TextHelp); // 1 shows the text with gaps during recall
};
extern Settings settings;

// Where each whole-number setting is kept; nothing for the numbers bound and the gender, which are
// not whole numbers.
constexpr qint32 Settings::*whole_setting(Option option)
{
    switch (option) {
    case Option::SlovaTime:
        return &Settings::SlovaTime;
    case Option::SlovaObj:
        return &Settings::SlovaObj;
    case Option::SlovaLevel:
        return &Settings::SlovaLevel;
    case Option::ChislaTime:
        return &Settings::ChislaTime;
    case Option::ChislaObj:
        return &Settings::ChislaObj;
    case Option::PicTime:
        return &Settings::PicTime;
    case Option::PicObj:
        return &Settings::PicObj;
    case Option::TextTime:
        return &Settings::TextTime;
    case Option::TextObj:
        return &Settings::TextObj;
    case Option::TextHelp:
        return &Settings::TextHelp;
    case Option::ChislaLevel:
    case Option::PicPol:
        break;
    }
    return nullptr;
}

// What each exercise has, exercise n in row n - 1: the settings of its time, its item count and its
// one more choice, and how many items it offers. Its count setting holds a last index, 0 to
// items - 1: load_options keeps it there, the options page lists the counts 1 to items, a run shows
// at most that many and the main window has as many fields.
struct ExerciseRow {
    Option time;
    Option count;
    Option choice;
    qint32 items;
};
inline constexpr std::array<ExerciseRow, 4> ExerciseRows{{
    {Option::SlovaTime, Option::SlovaObj, Option::SlovaLevel, 20},
    {Option::ChislaTime, Option::ChislaObj, Option::ChislaLevel, 20},
    {Option::PicTime, Option::PicObj, Option::PicPol, 9},
    {Option::TextTime, Option::TextObj, Option::TextHelp, 10},
}};
inline constexpr qint32 LastExercise = qint32(ExerciseRows.size());

// The row of exercise n, 1 to LastExercise.
constexpr const ExerciseRow& exercise_row(qint32 n)
{
    return ExerciseRows[std::size_t(n - 1)];
}

static_assert(
    [] {
        for (const ExerciseRow& row : ExerciseRows) {
            if (!whole_setting(row.time) || !whole_setting(row.count))
                return false;
            if (default_of(row.count) < 0 || default_of(row.count) >= row.items)
                return false;
        }
        return true;
    }(),
    "each exercise's time and count are whole-number settings, and its count's default lies in its list");

// Builds OptionsPath, TextsPath and HelpPath from the program folder (Main does this at start).
void build_paths(const QString& program_folder);

// Largest magnitude of a numbers bound whose draws all fit a 32-bit signed integer.
inline constexpr double MaxNumbersBound = 2147483648.0;

// The bound as a number: a typed text read in the user's number format (0 when it does not read).
double chisla_bound_value(const ChislaBound& bound);
// The bound as the options dialog shows it: the number in the user's format, or the typed text.
QString chisla_bound_text(const ChislaBound& bound);

// Reads the twelve settings from OptionsPath with their defaults. An item count outside its list
// and a number outside the 32-bit range of its setting take the default, so no window indexes
// past its controls.
void load_options();
// Set by load_options: the file was passed over for its size, so every setting has its default.
extern bool OptionsTooLarge;

// Writes one setting to a settings file as options.ini holds numbers (" 40", "-5", " .5"); the
// options dialog's save writes every key through it. False when the file could not be written; it is
// then left as it was.
bool write_option(const QString& file, Option option, double value);

// The largest help file that is read, coded or copied. The shipped one is under 7 KB; at this size a
// topic still shows at once. A larger file is reported as one that cannot be read.
constexpr qint64 LargestHelpFile = qint64(1024) * 1024;

// The file work of code_file (app/modMainFiles.h), without the message box.
enum class CodeResult { Done, Missing, Unreadable, Unwritable };
CodeResult reverse_file(const QString& path, bool reserve);
// The message code_file shows for a result other than Done (title "Ошибка").
QString code_file_message(CodeResult result, const QString& path);
// The message shown (title "Ошибка") when the working copy at the path cannot be made.
QString work_copy_message(const QString& path);

// The path of the help file's plain working copy, beside HelpPath: HelpPath + "_decode".
QString help_work_path();

// The body of the first section with that header, or an error text.
QString read_section(const QString& path, const QString& header);

// (100 / (last + 1)) * right as text, in the user's number format (or the one given).
QString percent_text(qint32 right, qint32 last, const QLocale& locale = QLocale());

} // namespace modMain
