/*
 * Tests how modMain loads, writes and shows the exercise settings. Most tests place an options.ini
 * in a ProgramFolder, call load_options() and compare the global modMain::settings with the
 * expected values; the rest call the percent, bound and path helpers directly. Settings, paths and
 * the default locale are all process-wide state, so init() spoils the settings before each row and
 * cleanup() puts the locale back after it. The ProgramFolder has to be made before load_options()
 * or write_option(), because the tests rely on modMain::OptionsPath naming the file inside it.
 */
#include "app/modMain.h"

#include "platform/Basic.h"
#include "platform/Ini.h"
#include "tests/support/ProgramFolder.h"

#include <QTest>

using modMain::Option;

namespace {

// The value of a setting as the test rows write it.
QString setting(Option option)
{
    const modMain::Settings& s = modMain::settings;
    switch (option) {
    case Option::SlovaTime:
        return QString::number(s.SlovaTime);
    case Option::SlovaObj:
        return QString::number(s.SlovaObj);
    case Option::SlovaLevel:
        return QString::number(s.SlovaLevel);
    case Option::ChislaTime:
        return QString::number(s.ChislaTime);
    case Option::ChislaObj:
        return QString::number(s.ChislaObj);
    case Option::ChislaLevel:
        // The bound is a variant, and std::get throws if it holds typed text, so this helper suits
        // only settings that were just loaded or scrambled. Seventeen digits keep a double exact:
        // with the default six, -2147483648 would come out in exponent form. QString::number
        // ignores the default locale, so 10.5 keeps its dot even while a Russian locale is set.
        return QString::number(std::get<double>(s.ChislaLevel), 'g', 17);
    case Option::PicTime:
        return QString::number(s.PicTime);
    case Option::PicObj:
        return QString::number(s.PicObj);
    case Option::PicPol:
        // Already text, so it is returned as stored and shows the locale's comma where the loader
        // put one.
        return s.PicPol;
    case Option::TextTime:
        return QString::number(s.TextTime);
    case Option::TextObj:
        return QString::number(s.TextObj);
    case Option::TextHelp:
        return QString::number(s.TextHelp);
    }
    // Reached only by a value outside the cases above; the empty text then fails the comparison.
    return QString();
}

// Gives every setting a value that no row expects, so a setting that load_options() leaves
// untouched shows up as -7 instead of passing on a leftover from an earlier row.
void scramble_settings()
{
    modMain::Settings& s = modMain::settings;
    s.SlovaTime = s.SlovaObj = s.SlovaLevel = s.ChislaTime = s.ChislaObj = s.PicTime = s.PicObj = s.TextTime =
        s.TextObj = s.TextHelp = -7;
    // Assigning a double also makes the variant hold its number alternative, which setting()
    // needs.
    s.ChislaLevel = -7.0;
    s.PicPol = QStringLiteral("-7");
}

} // namespace

// Lets Option be a column type in the test tables. The macro has to stand at global scope, outside
// the unnamed namespace.
Q_DECLARE_METATYPE(modMain::Option)

class TestModMain : public QObject {
    Q_OBJECT

private slots:
    // QTest calls this before every test function and again before every data row.
    void init() { scramble_settings(); }
    // Runs after each row, also after a failed one, so a Russian or English locale set by one test
    // can't change the decimal separator in the next.
    void cleanup() { QLocale::setDefault(QLocale::c()); }
    void defaults_data();
    void defaults();
    void reading_data();
    void reading();
    void written_options_read_back();
    void percent_text_data();
    void percent_text();
    void chisla_bound_data();
    void chisla_bound();
    void paths_follow_the_program_folder();
    void settings_file_past_its_limit_is_passed_over_data();
    void settings_file_past_its_limit_is_passed_over();
};

void TestModMain::defaults_data()
{
    QTest::addColumn<QByteArray>("file"); // null: no file at all
    // A default-built QByteArray is null, while the one made from "" in the next row is empty but
    // not null. defaults() uses that difference to tell a missing file from an empty one.
    QTest::newRow("no options.ini") << QByteArray();
    QTest::newRow("empty file") << QByteArray("");
    QTest::newRow("other sections only") << QByteArray("[other]\r\nSlovaTime=5\r\n");
    // The length is given because the data begins with a zero byte, at which the constructor would
    // otherwise stop. Twelve takes in the literal's own closing zero, so a larger number needs a
    // longer literal.
    QTest::newRow("binary garbage") << QByteArray("\x00\xff\x13[\x80\r\r\n\x00=\x01", 12);
}

// Without usable keys every setting takes its default: 40, 19, 2; 40, 19, 100; 30, 8, "1"; 60, 9, 1.
void TestModMain::defaults()
{
    QFETCH(QByteArray, file);
    ProgramFolder folder(false);
    if (!file.isNull())
        folder.write(QStringLiteral("options.ini"), file);
    modMain::load_options();
    const QStringList expected{"40", "19", "2", "40", "19", "100", "30", "8", "1", "60", "9", "1"};
    // Relies on Option counting from 0 to 11 in the order of the expected list; an enumerator
    // inserted or moved must be matched there.
    for (int i = 0; i < 12; ++i)
        QCOMPARE(setting(Option(i)), expected[i]);
}

void TestModMain::reading_data()
{
    QTest::addColumn<QString>("ini");
    QTest::addColumn<Option>("option");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain number") << "[exercise1_slova]\nSlovaTime=25" << Option::SlovaTime << "25";
    QTest::newRow("leading space form") << "[exercise1_slova]\nSlovaTime= 25" << Option::SlovaTime << "25";
    // Halves go to the even neighbour: 40.5 gives 40 here and 41.5 gives 42 below, where plain
    // rounding up would give 41 and 42.
    QTest::newRow("40.5 rounds to even 40") << "[exercise1_slova]\nSlovaTime=40.5" << Option::SlovaTime << "40";
    QTest::newRow("41.5 rounds to even 42") << "[exercise1_slova]\nSlovaTime=41.5" << Option::SlovaTime << "42";
    QTest::newRow("key in lower case") << "[exercise1_slova]\nslovatime=33" << Option::SlovaTime << "33";
    QTest::newRow("key in upper case") << "[exercise2_chisla]\nCHISLATIME=34" << Option::ChislaTime << "34";
    QTest::newRow("section in another case") << "[EXERCISE4_TEXT]\ntextTime=90" << Option::TextTime << "90";
    QTest::newRow("trailing text ignored") << "[exercise4_text]\ntextTime=90 seconds" << Option::TextTime << "90";
    QTest::newRow("blanks inside the number") << "[exercise4_text]\ntextTime=1 2 0" << Option::TextTime << "120";
    QTest::newRow("empty value reads 0") << "[exercise1_slova]\nSlovaTime=" << Option::SlovaTime << "0";
    QTest::newRow("word reads 0") << "[exercise1_slova]\nSlovaTime=abc" << Option::SlovaTime << "0";
    // 1E in base 16 is 16 + 14 = 30.
    QTest::newRow("hex") << "[exercise1_slova]\nSlovaTime=&H1E" << Option::SlovaTime << "30";
    QTest::newRow("negative time taken as read") << "[exercise1_slova]\nSlovaTime=-5" << Option::SlovaTime << "-5";
    QTest::newRow("word level 0 taken as read") << "[exercise1_slova]\nSlovaLevel=0" << Option::SlovaLevel << "0";
    QTest::newRow("word level 4 taken as read") << "[exercise1_slova]\nSlovaLevel=4" << Option::SlovaLevel << "4";
    QTest::newRow("text help 2") << "[exercise4_text]\ntextHelp= 2" << Option::TextHelp << "2";
    QTest::newRow("item count in range") << "[exercise1_slova]\nSlovaObj=0" << Option::SlovaObj << "0";
    // Counts are accepted from 0 up to the default, which is also the highest allowed value.
    // Anything outside takes the default rather than the nearest limit, as -1 in the next row
    // gives 19 and not 0.
    QTest::newRow("item count above the list") << "[exercise1_slova]\nSlovaObj=20" << Option::SlovaObj << "19";
    QTest::newRow("item count below the list") << "[exercise2_chisla]\nChislaObj=-1" << Option::ChislaObj << "19";
    QTest::newRow("faces count above the list") << "[exercise3_pic]\npicObj=9" << Option::PicObj << "8";
    QTest::newRow("phrases count above the list") << "[exercise4_text]\ntextObj=10" << Option::TextObj << "9";
    // 2147483648 is one more than a signed 32-bit number can hold, so the default 30 is used; the
    // next row holds the largest value still accepted.
    QTest::newRow("time past 32 bits") << "[exercise3_pic]\npicTime=2147483648" << Option::PicTime << "30";
    QTest::newRow("time at 32 bits") << "[exercise3_pic]\npicTime=2147483647" << Option::PicTime << "2147483647";
    QTest::newRow("overflowing number") << "[exercise3_pic]\npicTime=1e999" << Option::PicTime << "30";
    QTest::newRow("bound in exponent form") << "[exercise2_chisla]\nChislaLevel=1e3" << Option::ChislaLevel << "1000";
    QTest::newRow("bound keeps its fraction")
        << "[exercise2_chisla]\nChislaLevel= 10.5" << Option::ChislaLevel << "10.5";
    QTest::newRow("negative bound taken as read")
        << "[exercise2_chisla]\nChislaLevel=-10" << Option::ChislaLevel << "-10";
    QTest::newRow("bound past 32 bits") << "[exercise2_chisla]\nChislaLevel=3e9" << Option::ChislaLevel << "100";
    QTest::newRow("largest bound whose numbers fit 32 bits")
        << "[exercise2_chisla]\nChislaLevel=-2147483648" << Option::ChislaLevel << "-2147483648";
    QTest::newRow("gender as text") << "[exercise3_pic]\npicPol= 2" << Option::PicPol << "2";
    // The gender is kept as text but passes through a number first: a word becomes "0", and 1.5
    // becomes "1,5" under the Russian locale that reading() sets.
    QTest::newRow("gender word reads 0") << "[exercise3_pic]\npicPol=abc" << Option::PicPol << "0";
    QTest::newRow("gender fraction in the locale") << "[exercise3_pic]\npicPol=1.5" << Option::PicPol << "1,5";
    QTest::newRow("quoted value") << "[exercise1_slova]\nSlovaTime=\"15\"" << Option::SlovaTime << "15";
    QTest::newRow("first duplicate key") << "[exercise1_slova]\nSlovaTime=15\nSlovaTime=16" << Option::SlovaTime
                                         << "15";
    QTest::newRow("commented key ignored") << "[exercise1_slova]\n;SlovaTime=15" << Option::SlovaTime << "40";
    // The value has 253 zeros, a 7 and 46 nines, 300 characters in all. Cutting at 254 leaves the
    // zeros and the 7, which reads 7; keeping one character more would give 79.
    QTest::newRow("300 characters cut to 254")
        << "[exercise1_slova]\nSlovaTime=" + QString(253, u'0') + "7" + QString(46, u'9') << Option::SlovaTime << "7";
}

// Each setting is read leniently, in the user's locale where it becomes text, and counts that would
// index past their lists, or numbers past 32 bits, fall back to the default.
void TestModMain::reading()
{
    QFETCH(QString, ini);
    QFETCH(Option, option);
    QFETCH(QString, expected);
    // Must come before load_options(), which turns the gender into text while loading. Fractions
    // in the file are still read with a dot under this locale.
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    ProgramFolder folder(false);
    folder.write_text(QStringLiteral("options.ini"), ini);
    modMain::load_options();
    QCOMPARE(setting(option), expected);
}

// What the options dialog's save writes, key by key, comes back at the next start.
void TestModMain::written_options_read_back()
{
    ProgramFolder folder(false);
    QVERIFY(modMain::write_option(modMain::OptionsPath, Option::SlovaTime, 55));
    QVERIFY(modMain::write_option(modMain::OptionsPath, Option::ChislaLevel, 2.5));
    QVERIFY(modMain::write_option(modMain::OptionsPath, Option::TextHelp, 2));
    // Pins the exact bytes: a space after each equals sign, CRLF line ends, and sections in the
    // order they were first written.
    QCOMPARE(folder.read(QStringLiteral("options.ini")),
             QByteArray("[exercise1_slova]\r\nSlovaTime= 55\r\n[exercise2_chisla]\r\nChislaLevel= 2.5\r\n"
                        "[exercise4_text]\r\ntextHelp= 2\r\n"));
    modMain::load_options();
    QCOMPARE(modMain::settings.SlovaTime, 55);
    QCOMPARE(std::get<double>(modMain::settings.ChislaLevel), 2.5);
    QCOMPARE(modMain::settings.TextHelp, 2);
}

// The second column is the index of the last item, not the count, so a list has last + 1 items: 1
// right with last 2 is 1 / 3, or 33.3333333333333 percent.
void TestModMain::percent_text_data()
{
    QTest::addColumn<qint32>("right");
    QTest::addColumn<qint32>("last");
    QTest::addColumn<QString>("russian");
    QTest::addColumn<QString>("english");
    QTest::newRow("one of three") << 1 << 2 << "33,3333333333333"
                                  << "33.3333333333333";
    QTest::newRow("two of three") << 2 << 2 << "66,6666666666667"
                                  << "66.6666666666667";
    QTest::newRow("all of three") << 3 << 2 << "100"
                                  << "100";
    QTest::newRow("seven of twenty") << 7 << 19 << "35"
                                     << "35";
    QTest::newRow("none") << 0 << 19 << "0"
                          << "0";
    QTest::newRow("one of nine") << 1 << 8 << "11,1111111111111"
                                 << "11.1111111111111";
    QTest::newRow("five of nine, division first") << 5 << 8 << "55,5555555555556"
                                                  << "55.5555555555556";
    // A last index of -1 means 0 items; the answer must be "0" and not the result of 0 / 0.
    QTest::newRow("empty list gives no division by zero") << 0 << -1 << "0"
                                                          << "0";
}

// The memory efficiency is written with the user's decimal separator and up to 15 digits.
void TestModMain::percent_text()
{
    QFETCH(qint32, right);
    QFETCH(qint32, last);
    QFETCH(QString, russian);
    QFETCH(QString, english);
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    QCOMPARE(modMain::percent_text(right, last), russian);
    // Changing the locale between two calls with the same numbers shows that the separator is
    // chosen at each call.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QCOMPARE(modMain::percent_text(right, last), english);
}

void TestModMain::chisla_bound_data()
{
    QTest::addColumn<bool>("typed");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("shown");
    QTest::newRow("number after start") << false << "" << 10.5 << "10,5";
    QTest::newRow("typed digits kept as typed") << true << "007" << 7.0 << "007";
    // The typed text is read with a decimal comma and blanks around it, yet shown back unchanged,
    // blanks included.
    QTest::newRow("typed in the user's format") << true << " 1,5 " << 1.5 << " 1,5 ";
    QTest::newRow("typed exponent") << true << "1e3" << 1000.0 << "1e3";
    // Unreadable text counts as 0 but stays visible as typed.
    QTest::newRow("typed text that does not read") << true << "abc" << 0.0 << "abc";
}

// The bound reads the same whether it holds a number or the text the user typed.
void TestModMain::chisla_bound()
{
    QFETCH(bool, typed);
    QFETCH(QString, text);
    QFETCH(double, value);
    QFETCH(QString, shown);
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    // Both branches are wrapped in ChislaBound because a QString and a double have no common type
    // for the conditional operator.
    const modMain::ChislaBound bound = typed ? modMain::ChislaBound(text) : modMain::ChislaBound(value);
    QCOMPARE(modMain::chisla_bound_value(bound), value);
    QCOMPARE(modMain::chisla_bound_text(bound), shown);
}

void TestModMain::paths_follow_the_program_folder()
{
    // Leaves the global paths naming this folder, since cleanup() restores only the locale; a test
    // that reads or writes the settings file makes its own ProgramFolder first.
    modMain::build_paths(QStringLiteral("/opt/velmora"));
    QCOMPARE(modMain::OptionsPath, QStringLiteral("/opt/velmora/options.ini"));
    QCOMPARE(modMain::TextsPath, QStringLiteral("/opt/velmora/texts/texts.txt"));
    QCOMPARE(modMain::HelpPath, QStringLiteral("/opt/velmora/texts/help.txt"));
}

void TestModMain::settings_file_past_its_limit_is_passed_over_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<int>("time");
    QTest::addColumn<bool>("too_large");
    QTest::newRow("at the limit: read") << profile::LargestFile << 77 << false;
    QTest::newRow("a byte past the limit: every default, and known why") << profile::LargestFile + 1 << 40 << true;
}

// The start can tell the user why the settings are the defaults exactly when the file was passed
// over for its size, and never when it was read.
void TestModMain::settings_file_past_its_limit_is_passed_over()
{
    QFETCH(qint64, size);
    QFETCH(int, time);
    QFETCH(bool, too_large);
    ProgramFolder folder(false);
    QByteArray bytes("[exercise1_slova]\r\nSlovaTime= 77\r\n");
    // Fills the file to exactly the wanted size with one long comment line. The setting stands in
    // front of the filler, so a loader that merely cut the file at the limit would still find 77;
    // getting 40 shows that the whole file was passed over.
    bytes += QByteArray(size - bytes.size(), ';');
    folder.write(QStringLiteral("options.ini"), bytes);
    modMain::load_options();
    QCOMPARE(modMain::settings.SlovaTime, time);
    QCOMPARE(modMain::OptionsTooLarge, too_large);
}

// Runs with a QCoreApplication only, as nothing here needs a window or a display.
QTEST_GUILESS_MAIN(TestModMain)
#include "test_modmain.moc"
