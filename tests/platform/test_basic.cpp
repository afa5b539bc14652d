/*
 * Checks how numbers are read from text, written back to text and rounded, and how letters and
 * spaces are mapped. Most tests are table-driven: a method ending in _data fills named rows, and
 * Qt Test then runs the method of the same name once per row, which fetches the columns by their
 * names and compares one result. The locale is either passed in or left out of the call, so the
 * tables also pin down which functions follow a locale and which use a point regardless. One test
 * goes further and changes the numeric locale of the whole process through a scope guard, which
 * puts it back on leaving.
 */
#include "platform/Basic.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <clocale>
#include <limits>
#include <memory>

namespace {

const QLocale russian(QLocale::Russian, QLocale::Russia);
const QLocale english(QLocale::English, QLocale::UnitedStates);

// Switches the C library's numbers to a Russian locale, whose decimal separator is a comma, as a
// Russian desktop session has them; builds that locale in a temporary folder when the system has
// none installed. Restores the C locale when it goes.
class RussianProcessLocale {
public:
    // Tries the installed spellings of the locale first and compiles one only if all fail. Each
    // failure leaves active_ false rather than raising an error, so the caller has to ask active()
    // before relying on the comma.
    RussianProcessLocale()
    {
        for (const char* name : {"ru_RU.UTF-8", "ru_RU.utf8", "ru_RU"}) {
            if (std::setlocale(LC_NUMERIC, name)) {
                active_ = true;
                return;
            }
        }
        folder_ = std::make_unique<QTemporaryDir>();
        const QString compiled = folder_->filePath(QStringLiteral("ru_RU.UTF-8"));
        // execute() waits for the tool and gives a negative number when it cannot be started or
        // crashes, so a system without localedef also ends here with active_ still false.
        if (QProcess::execute(QStringLiteral("localedef"), {QStringLiteral("-i"), QStringLiteral("ru_RU"),
                                                            QStringLiteral("-f"), QStringLiteral("UTF-8"), compiled}) !=
            0)
            return;
        // glibc looks for compiled locales in LOCPATH, so it must be set before the setlocale call
        // below. The name asked for there must match the folder compiled above.
        qputenv("LOCPATH", folder_->path().toLocal8Bit());
        active_ = std::setlocale(LC_NUMERIC, "ru_RU.UTF-8") != nullptr;
    }
    // The body runs before the members are destroyed, so the process has left the compiled locale
    // by the time folder_ deletes its files.
    ~RussianProcessLocale()
    {
        std::setlocale(LC_NUMERIC, "C");
        qunsetenv("LOCPATH");
    }
    // The object stands for process-wide state: if a copy were destroyed first, the C locale would
    // return while the other object still counted on the comma.
    RussianProcessLocale(const RussianProcessLocale&) = delete;
    RussianProcessLocale& operator=(const RussianProcessLocale&) = delete;

    // A successful setlocale is not enough; the separator itself must be a comma. The QByteArray
    // operand makes this a comparison of text, not of pointers.
    bool active() const { return active_ && std::localeconv()->decimal_point == QByteArray(","); }

private:
    // Stays null when an installed locale was found.
    std::unique_ptr<QTemporaryDir> folder_;
    bool active_ = false;
};

} // namespace

class TestBasic : public QObject {
    Q_OBJECT

private slots:
    void val_data();
    void val();
    void is_numeric_data();
    void is_numeric();
    void cstr_data();
    void cstr();
    void str_data();
    void str();
    void round_data();
    void round();
    void round_to_16_bits();
    void format_zeros_data();
    void format_zeros();
    void numbers_ignore_the_process_locale();
    void case_mapping_keeps_length();
    void trim_spaces_only();
};

void TestBasic::val_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");
    QTest::newRow("plain") << "40" << 40.0;
    QTest::newRow("leading space as options.ini holds it") << " 40" << 40.0;
    QTest::newRow("blanks skipped between digits") << " 2 45\t7\n" << 2457.0;
    QTest::newRow("stops at first other character") << "24 and 57" << 24.0;
    QTest::newRow("no number reads 0") << "abc" << 0.0;
    QTest::newRow("empty reads 0") << "" << 0.0;
    QTest::newRow("point whatever the locale") << "3.14" << 3.14;
    QTest::newRow("comma ends the number") << "3,14" << 3.0;
    QTest::newRow("second point ends it") << "1.2.3" << 1.2;
    QTest::newRow("negative") << "-3.5" << -3.5;
    QTest::newRow("double sign is no number") << "--3" << 0.0;
    QTest::newRow("leading point") << ".5" << 0.5;
    QTest::newRow("E exponent") << "1e3" << 1000.0;
    QTest::newRow("D exponent") << "1d2" << 100.0;
    QTest::newRow("negative exponent") << "1.5E-3" << 0.0015;
    QTest::newRow("exponent without digits ignored") << "1e" << 1.0;
    QTest::newRow("hex") << "&HFF" << 255.0;
    // Up to four hex digits are taken as a signed 16-bit value: 65535 - 65536 = -1. The trailing &
    // in the next row lifts that, and a fifth digit no longer fits 16 bits, so 65536 stays
    // positive.
    QTest::newRow("hex of 16 bits is signed") << "&HFFFF" << -1.0;
    QTest::newRow("hex forced long") << "&HFFFF&" << 65535.0;
    QTest::newRow("hex of five digits") << "&H10000" << 65536.0;
    QTest::newRow("octal") << "&o17" << 15.0;
    QTest::newRow("type suffix stops") << "50%" << 50.0;
    QTest::newRow("cyrillic after digits") << "12шт" << 12.0;
    QTest::newRow("overflow is infinite") << "1e999" << std::numeric_limits<double>::infinity();
    QTest::newRow("underflow is zero") << "1e-999" << 0.0;
}

// load_options reads every setting through the runtime's lenient number reading.
void TestBasic::val()
{
    QFETCH(QString, text);
    QFETCH(double, expected);
    // QCOMPARE allows doubles a tiny relative difference, so 3.14 need not match to the last bit,
    // but an expected 0 is matched only by zero.
    QCOMPARE(basic::val(text), expected);
}

void TestBasic::is_numeric_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("russian_locale");
    QTest::addColumn<bool>("expected");
    QTest::newRow("whole number") << " 12 " << true << true;
    // Here the whole text must be a number, whereas val() reads the leading digits and stops.
    QTest::newRow("trailing letters") << "12a" << true << false;
    QTest::newRow("empty") << "" << true << false;
    QTest::newRow("blank") << "  " << true << false;
    QTest::newRow("separator alone") << "," << true << false;
    QTest::newRow("sign alone") << "-" << true << false;
    QTest::newRow("russian comma") << "1,5" << true << true;
    QTest::newRow("russian point is not") << "1.5" << true << false;
    QTest::newRow("english point") << "1.5" << false << true;
    QTest::newRow("two separators") << "1,5,0" << true << false;
    QTest::newRow("exponent") << "-1e5" << true << true;
    QTest::newRow("exponent without digits") << "1e" << true << false;
    QTest::newRow("leading separator") << ",5" << true << true;
    // val() turns the same text into infinity; here it is refused.
    QTest::newRow("overflowing value") << "1e999" << true << false;
}

// The options dialog and the scoring accept only one plain number in the user's format.
void TestBasic::is_numeric()
{
    QFETCH(QString, text);
    QFETCH(bool, russian_locale);
    QFETCH(bool, expected);
    QCOMPARE(basic::is_numeric(text, russian_locale ? russian : english), expected);
}

void TestBasic::cstr_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("in_russian");
    QTest::addColumn<QString>("in_english");
    QTest::newRow("whole") << 100.0 << "100"
                           << "100";
    QTest::newRow("fraction") << 3.5 << "3,5"
                              << "3.5";
    QTest::newRow("fifteen digits") << 1.0 / 3 << "0,333333333333333"
                                    << "0.333333333333333";
    QTest::newRow("last digit rounded") << 2.0 / 3 << "0,666666666666667"
                                        << "0.666666666666667";
    // The sum is really 0.30000000000000004; cut to 15 digits it is 0.300000000000000, and the
    // trailing zeros go.
    QTest::newRow("float noise hidden") << 0.1 + 0.2 << "0,3"
                                        << "0.3";
    QTest::newRow("negative") << -2.5 << "-2,5"
                              << "-2.5";
    QTest::newRow("negative zero") << -0.0 << "0"
                                   << "0";
    QTest::newRow("small") << 0.0001 << "0,0001"
                           << "0.0001";
    QTest::newRow("tiny in exponent form") << 0.00001 << "1E-05"
                                           << "1E-05";
    QTest::newRow("large") << 1e14 << "100000000000000"
                           << "100000000000000";
    // 1e14 has 15 digits and is still written out; 1e15 would need 16, so it switches to an
    // exponent of at least two digits.
    QTest::newRow("huge in exponent form") << 1e15 << "1E+15"
                                           << "1E+15";
}

// Numbers shown to the user carry the locale's separator and at most 15 digits.
void TestBasic::cstr()
{
    QFETCH(double, value);
    QFETCH(QString, in_russian);
    QFETCH(QString, in_english);
    QCOMPARE(basic::cstr(value, russian), in_russian);
    QCOMPARE(basic::cstr(value, english), in_english);
}

void TestBasic::str_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("leading space") << 40.0 << " 40";
    // The leading space stands where the minus sign would be, so only values that are not negative
    // get it.
    QTest::newRow("negative has no space") << -5.0 << "-5";
    QTest::newRow("no zero before the point") << 0.5 << " .5";
    QTest::newRow("negative fraction") << -0.5 << "-.5";
    QTest::newRow("zero") << 0.0 << " 0";
    QTest::newRow("large") << 1e15 << " 1E+15";
    QTest::newRow("point, not the locale") << 2.25 << " 2.25";
}

// options.ini holds numbers in the leading-space form with a point.
void TestBasic::str()
{
    QFETCH(double, value);
    QFETCH(QString, expected);
    // With a Russian default, a str() that followed the default locale would give a comma and fail
    // the 2.25 row.
    QLocale::setDefault(russian);
    QCOMPARE(basic::str(value), expected);
    QLocale::setDefault(QLocale::c());
}

void TestBasic::round_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<qint64>("expected"); // below min means out of range
    // Lies far outside the 32-bit range, so it cannot be mistaken for a real expected result.
    constexpr qint64 none = std::numeric_limits<qint64>::min();
    QTest::newRow("half to even down") << 2.5 << qint64(2);
    QTest::newRow("half to even up") << 3.5 << qint64(4);
    QTest::newRow("40.5 reads as 40") << 40.5 << qint64(40);
    QTest::newRow("41.5 reads as 42") << 41.5 << qint64(42);
    QTest::newRow("negative half") << -2.5 << qint64(-2);
    QTest::newRow("largest") << 2147483647.4 << qint64(2147483647);
    // The limit applies to the rounded value: 2147483647.4 goes down to the largest 32-bit number,
    // while this one goes up to 2147483648, one too many.
    QTest::newRow("past largest") << 2147483647.6 << none;
    QTest::newRow("smallest") << -2147483648.0 << qint64(-2147483648);
    QTest::newRow("past smallest") << -2147483649.0 << none;
    QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << none;
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << none;
}

// Whole-number settings round like the runtime and report what does not fit 32 bits.
void TestBasic::round()
{
    QFETCH(double, value);
    QFETCH(qint64, expected);
    // If a number was expected but the result is empty, value_or gives -1, which no row expects,
    // so the comparison fails.
    const auto r = basic::round_i32(value);
    if (expected == std::numeric_limits<qint64>::min())
        QVERIFY(!r.has_value());
    else
        QCOMPARE(qint64(r.value_or(-1)), expected);
}

// The 16-bit form checks its range after rounding.
void TestBasic::round_to_16_bits()
{
    // Ties go to the even neighbour: 32767.5 becomes 32768 and no longer fits, while -32768.5
    // becomes -32768 and does.
    QCOMPARE(basic::round_i16(32767.4).value_or(0), qint16(32767));
    QVERIFY(!basic::round_i16(32767.5));
    QCOMPARE(basic::round_i16(-32768.5).value_or(0), qint16(-32768));
}

void TestBasic::format_zeros_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("padded") << 7.0 << "007";
    QTest::newRow("longer keeps its digits") << 1234.0 << "1234";
    // Halves go away from zero here, unlike round_i32, which turns the same 2.5 into 2.
    QTest::newRow("half away from zero") << 2.5 << "003";
    QTest::newRow("another half") << 3.5 << "004";
    QTest::newRow("below half") << 2.4999 << "002";
    // The minus sign does not count towards the three digits.
    QTest::newRow("negative") << -5.0 << "-005";
    QTest::newRow("negative half") << -2.5 << "-003";
    // Rounding comes before padding, and the width is a minimum, so the carried fourth digit is
    // kept.
    QTest::newRow("carry") << 999.5 << "1000";
    QTest::newRow("zero") << 0.0 << "000";
}

void TestBasic::format_zeros()
{
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(basic::format_zeros(value, 3), expected);
}

// A Russian session gives the C library a decimal comma; options.ini must still get " .5", and the
// shown numbers the separator of the locale they are asked for.
void TestBasic::numbers_ignore_the_process_locale()
{
    // The guard needs a name to live until the end of the test; its destructor also runs when a
    // failed comparison or the skip returns early.
    const RussianProcessLocale session;
    if (!session.active())
        QSKIP("no Russian locale can be set for the C library here");
    QCOMPARE(basic::str(0.5), QStringLiteral(" .5"));
    QCOMPARE(basic::str(-2.25), QStringLiteral("-2.25"));
    QCOMPARE(basic::cstr(12.5, english), QStringLiteral("12.5"));
    QCOMPARE(basic::cstr(12.5, russian), QStringLiteral("12,5"));
    QCOMPARE(basic::cstr(1e-5, english), QStringLiteral("1E-05"));
    QCOMPARE(basic::format_zeros(2.5, 3), QStringLiteral("003"));
}

// Answers are compared upper-cased; Cyrillic letters and ё map, and nothing changes length.
void TestBasic::case_mapping_keeps_length()
{
    QCOMPARE(basic::ucase(QStringLiteral("ёжик Abc")), QStringLiteral("ЁЖИК ABC"));
    QCOMPARE(basic::lcase(QStringLiteral("ПРИВЕТ")), QStringLiteral("привет"));
    // Full Unicode upper-casing would turn ß into SS and make seven letters out of six, so the
    // letter is left as it is.
    QCOMPARE(basic::ucase(QStringLiteral("straße")), QStringLiteral("STRAßE"));
}

// Trimming removes spaces only; a tab stays.
void TestBasic::trim_spaces_only()
{
    // The tab ends the trimming from the right: only the space after it goes, and the one before
    // it stays.
    QCOMPARE(basic::trim_spaces(QStringLiteral("  a b \t ")), QStringLiteral("a b \t"));
    QCOMPARE(basic::trim_spaces(QStringLiteral("   ")), QString());
}

// Starts the tests without creating an application object, so a test added here cannot count on
// one.
QTEST_APPLESS_MAIN(TestBasic)
#include "test_basic.moc"
