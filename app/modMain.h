#pragma once

#include <QString>
#include <QtGlobal>

#include <variant>

// The state every window shares, with program lifetime, and the routines that go with it.
namespace modMain {

// Paths built once at start from the program folder.
extern QString OptionsPath;  // <program folder>/options.ini
extern QString TextsPath;    // <program folder>/texts/texts.txt
extern QString HelpPath;     // <program folder>/texts/help.txt
extern QString HelpWorkPath; // HelpPath + "_decode", set by the main window's load

extern qint16 CurrentExercise; // 1 to 4
extern bool AnimateLoad;       // false from start to end

// The numbers bound: a number after start, the text as typed after a save in the options dialog.
using ChislaBound = std::variant<double, QString>;

// The twelve settings. The item counts hold the last index, that is the count - 1.
extern qint32 SlovaTime;
extern qint32 SlovaObj;
extern qint32 SlovaLevel;
extern qint32 ChislaTime;
extern qint32 ChislaObj;
extern ChislaBound ChislaLevel;
extern qint32 PicTime;
extern qint32 PicObj;
extern QString PicPol; // "1" men, "2" women
extern qint32 TextTime;
extern qint32 TextObj;
extern qint32 TextHelp; // 1 shows the text with gaps during recall

// The seconds the countdown shows at its next tick.
extern qint32 TimeLeft;

// Builds OptionsPath, TextsPath and HelpPath from the program folder (Main does this at start).
void build_paths(const QString& program_folder);

// The bound as a number: a typed text read in the user's number format (0 when it does not read).
double chisla_bound_value(const ChislaBound& bound);
// The bound as the options dialog shows it: the number in the user's format, or the typed text.
QString chisla_bound_text(const ChislaBound& bound);

// Reads the twelve settings from OptionsPath with their defaults.
void load_options();

// Reverses the character order of a whole text file in place; with reserve set it first copies the
// file to path + "(Reserve_Copy).txt". A missing file is reported in a message box.
void code_file(const QString& path, bool reserve);

// The body of the first section with that header, or an error text.
QString read_section(const QString& path, const QString& header);

// (100 / (last + 1)) * right as text, in the user's number format.
QString percent_text(qint32 right, qint32 last);

} // namespace modMain
