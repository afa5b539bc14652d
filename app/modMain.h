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

// Writes one setting to OptionsPath as options.ini holds numbers (" 40", "-5", " .5"). False when
// the file could not be written; it is then left as it was.
bool write_option(Option option, double value);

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
