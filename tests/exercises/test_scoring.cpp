/*
 * Checks how typed answers are marked, how a share of right answers becomes a whole percentage,
 * and how taunts and name choices are produced. The table-driven tests come in pairs: the slot
 * ending in _data fills rows, and Qt Test runs the slot of the same name once per row. Two pieces
 * of global state pass between a test and the code it calls, the default QLocale and the values
 * fed to the random source. No application object is created, so the code under test has to work
 * without one.
 */
#include "exercises/Recall.h"
#include "exercises/Scoring.h"

#include "platform/Random.h"

#include <QLocale>
#include <QTest>

using scoring::Mark;

class TestScoring : public QObject {
    Q_OBJECT

private slots:
    void cleanup();

    void marks_data();
    void marks();
    void efficiency_table_data();
    void efficiency_table();
    void efficiency_rounds_every_count_half_to_even_data();
    void efficiency_rounds_every_count_half_to_even();
    void efficiency_reads_back_in_the_format_it_writes_data();
    void efficiency_reads_back_in_the_format_it_writes();

    void taunts_data();
    void taunts();
    void name_choices_hold_every_line_sorted();
};

void TestScoring::cleanup()
{
    // Qt Test calls this after each data row, even when a failed QCOMPARE has left the test early,
    // so neither a fed value nor a locale reaches the next row.
    rnd::clear_feed();
    QLocale::setDefault(QLocale::c());
}

void TestScoring::marks_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("right_answer");
    QTest::addColumn<bool>("right");
    QTest::addColumn<QString>("text");
    // The text column expects the trimmed answer, so the outer spaces vanish from the display as
    // well as from the comparison.
    QTest::newRow("word: spaces around the answer do not count") << "word"
                                                                 << "  Кошка "
                                                                 << "Кошка" << true << "Кошка (ВЕРНО)";
    QTest::newRow("word: case counts") << "word"
                                       << "кошка"
                                       << "Кошка" << false << "кошка (Кошка)";
    QTest::newRow("word: an empty answer") << "word"
                                           << "   "
                                           << "Кошка" << false << "Нет ответа (Кошка)";
    // The placeholder for an empty answer belongs to the display only. Were it put in before
    // comparing, this row would come out right.
    QTest::newRow("word: an empty answer is wrong even for that very text")
        << "word"
        << ""
        << "Нет ответа" << false << "Нет ответа (Нет ответа)";
    // The values are compared but the typed form is shown: 007 equals 7, yet the text keeps its
    // zeros.
    QTest::newRow("number: leading zeros read as the value") << "number"
                                                             << "007"
                                                             << "7" << true << "007 (ВЕРНО)";
    QTest::newRow("number: words are not a number") << "number"
                                                    << "семь"
                                                    << "7" << false << "семь (7)";
    QTest::newRow("number: an empty answer") << "number"
                                             << ""
                                             << "7" << false << "Нет ответа (7)";
    QTest::newRow("number: a sign") << "number"
                                    << "-5"
                                    << "-5" << true << "-5 (ВЕРНО)";
    QTest::newRow("number: the right answer keeps its minus") << "number"
                                                              << "5"
                                                              << "-5" << false << "5 (-5)";
    QTest::newRow("number: the user's decimal comma") << "number"
                                                      << "7,0"
                                                      << "7" << true << "7,0 (ВЕРНО)";
    QTest::newRow("number: a point is no separator in Russian") << "number"
                                                                << "7.0"
                                                                << "7" << false << "7.0 (7)";
    QTest::newRow("number: a fraction is another value") << "number"
                                                         << "7,5"
                                                         << "7" << false << "7,5 (7)";
    QTest::newRow("phrase: compared in capitals") << "phrase"
                                                  << "зеленый лес"
                                                  << "ЗЕЛЕНЫЙ ЛЕС" << true << "зеленый лес (ВЕРНО)";
    QTest::newRow("phrase: inner spaces must match") << "phrase"
                                                     << "ЗЕЛЕНЫЙ  ЛЕС"
                                                     << "ЗЕЛЕНЫЙ ЛЕС" << false << "ЗЕЛЕНЫЙ  ЛЕС (ЗЕЛЕНЫЙ ЛЕС)";
    QTest::newRow("phrase: yo in capitals too") << "phrase"
                                                << "ёлка"
                                                << "ЁЛКА" << true << "ёлка (ВЕРНО)";
    QTest::newRow("phrase: an empty answer") << "phrase"
                                             << ""
                                             << "ЛЕС" << false << "Нет ответа (ЛЕС)";
}

// Each kind of answer is compared its own way and shows the right answer beside a wrong one.
void TestScoring::marks()
{
    QFETCH(QString, kind);
    QFETCH(QString, typed);
    QFETCH(QString, right_answer);
    QFETCH(bool, right);
    QFETCH(QString, text);
    // Handed to mark_number directly, as this test sets no default locale. The rows with 7,0 and
    // 7.0 depend on its decimal comma.
    const QLocale russian(QLocale::Russian, QLocale::Russia);
    Mark mark;
    // Any kind other than "word" and "number" is marked as a phrase, so a new kind needs its own
    // branch. The number branch takes an int, so right_answer must be a whole number in those
    // rows.
    if (kind == "word")
        mark = scoring::mark_word(typed, right_answer);
    else if (kind == "number")
        mark = scoring::mark_number(typed, right_answer.toInt(), russian);
    else
        mark = scoring::mark_phrase(typed, right_answer);
    QCOMPARE(mark.right, right);
    QCOMPARE(mark.text, text);
}

void TestScoring::efficiency_table_data()
{
    QTest::addColumn<int>("items");
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("percent");
    // The rows with 8 and 16 items fall exactly on halves, in both directions: 12.5 goes down to
    // 12 and 37.5 goes up to 38. Rounding halves always up would fail the first, always down the
    // second.
    QTest::newRow("8 with 1: 12.5 goes to 12") << 8 << 1 << 12;
    QTest::newRow("8 with 3: 37.5 goes to 38") << 8 << 3 << 38;
    QTest::newRow("8 with 5: 62.5 goes to 62") << 8 << 5 << 62;
    QTest::newRow("8 with 7: 87.5 goes to 88") << 8 << 7 << 88;
    QTest::newRow("16 with 2: 12.5 goes to 12") << 16 << 2 << 12;
    // No halves here, just the nearest whole: 66.67 gives 67, 16.67 gives 17 and 44.44 gives 44.
    QTest::newRow("3 with 2") << 3 << 2 << 67;
    QTest::newRow("6 with 1") << 6 << 1 << 17;
    QTest::newRow("9 with 4") << 9 << 4 << 44;
    QTest::newRow("20 with 17") << 20 << 17 << 85;
    QTest::newRow("none right") << 20 << 0 << 0;
    QTest::newRow("all right") << 7 << 7 << 100;
}

// The efficiency in whole percent, halves to the even neighbour, in Russian and English formats.
void TestScoring::efficiency_table()
{
    QFETCH(int, items);
    QFETCH(int, right);
    QFETCH(int, percent);
    for (const QLocale& locale : {QLocale(QLocale::Russian, QLocale::Russia), QLocale(QLocale::English)}) {
        // The call below names no format, so the default locale is switched to cover both a
        // decimal comma and a decimal point.
        QLocale::setDefault(locale);
        // The second argument is one less than the number of items: 8 items are passed as 7.
        QCOMPARE(scoring::efficiency(right, items - 1), percent);
    }
}

void TestScoring::efficiency_rounds_every_count_half_to_even_data()
{
    QTest::addColumn<int>("items");
    // Starts at 1 because the test divides by the count. A row per count puts the failing count in
    // the report.
    for (int items = 1; items <= 20; ++items)
        QTest::newRow(qPrintable(QStringLiteral("%1 items").arg(items))) << items;
}

// For every count and every number of right answers the result is 100 * right / count rounded
// half to even, although the percentage is computed in floating point.
void TestScoring::efficiency_rounds_every_count_half_to_even()
{
    QFETCH(int, items);
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    for (int right = 0; right <= items; ++right) {
        // Integer arithmetic gives an exact reference. For 3 right of 8, 300 / 8 is 37 with rest
        // 4; twice the rest equals 8, a half, and 37 is odd, so 38 is expected. For 5 of 8, 62 is
        // even and stays. For 1 of 3, twice the rest is 2, below 3, so 33 stays.
        const int whole = 100 * right / items;
        const int twice_rest = 2 * (100 * right % items);
        const int expected = twice_rest > items || (twice_rest == items && whole % 2 == 1) ? whole + 1 : whole;
        QCOMPARE(scoring::efficiency(right, items - 1), expected);
    }
}

void TestScoring::efficiency_reads_back_in_the_format_it_writes_data()
{
    QTest::addColumn<QLocale>("user");
    QTest::addColumn<QLocale>("given");
    const QLocale russian(QLocale::Russian, QLocale::Russia);
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    QTest::newRow("Russian user, English format given") << russian << english;
    QTest::newRow("English user, Russian format given") << english << russian;
}

// A format given to the scoring that differs from the user's does not turn a fractional
// percentage into 0: the text is written and read in the same format.
void TestScoring::efficiency_reads_back_in_the_format_it_writes()
{
    QFETCH(QLocale, user);
    QFETCH(QLocale, given);
    QLocale::setDefault(user);
    // All three percentages have a fraction, so a decimal sign is involved: 1 of 3 is 33.33, 3 of
    // 8 is 37.5 and 2 of 3 is 66.67. A whole percentage would not show a mix-up of formats.
    QCOMPARE(scoring::efficiency(1, 2, given), 33);
    QCOMPARE(scoring::efficiency(3, 7, given), 38);
    QCOMPARE(scoring::efficiency(2, 2, given), 67);
}

void TestScoring::taunts_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("taunt");
    // The rows fit five equal shares of 0.2: 0.7 * 5 is 3.5, which lands on index 3, the fourth
    // line. 0.2 is the lower edge of the second share, and a value just below 1 must stay on index
    // 4.
    QTest::newRow("0 gives the first") << 0.0 << "Не жульничай!";
    QTest::newRow("0.2 gives the second") << 0.2 << "Думаешь самый шустрый!?";
    QTest::newRow("0.5 gives the third") << 0.5 << "Ах ты жулик!";
    QTest::newRow("0.7 gives the fourth") << 0.7 << "Жульничать нехорошо!";
    QTest::newRow("just below 1 gives the fifth") << 0.99999994 << "Хватит мухлевать!";
}

// One value picks one of the five taunts.
void TestScoring::taunts()
{
    QFETCH(double, value);
    QFETCH(QString, taunt);
    // Takes the place of the random number, so the choice is fixed. The count checked below fails
    // if the draw used more than one value.
    rnd::feed({value});
    QCOMPARE(recall::draw_taunt(), taunt);
    QCOMPARE(rnd::drawn_since_feed(), 1);
}

// Every line of the names file, trimmed, comments and empty lines included, plus one empty entry,
// in alphabetical order regardless of case.
void TestScoring::name_choices_hold_every_line_sorted()
{
    // Seven lines give eight entries, the added empty one joining the empty line at the front.
    // Case-blind order by character code would put Ёлка after Жанна, since ё comes after я in
    // Unicode; here it must follow Елена.
    const QStringList lines = {"  Жанна ", "// женские имена", "", "анна", "Ёлка", "Елена", "Борислава"};
    QCOMPARE(recall::name_choices(lines),
             (QStringList{"", "", "// женские имена", "анна", "Борислава", "Елена", "Ёлка", "Жанна"}));

    QStringList many;
    for (int i = 0; i < 26; ++i)
        many.append(QStringLiteral("Имя%1").arg(i, 2, 10, QLatin1Char('0')));
    many << "// a"
         << "// b"
         << "";
    const QStringList choices = recall::name_choices(many);
    // 26 names, two comment lines and one empty line make 29, and the added empty entry makes 30,
    // so nothing is cut off or merged.
    QCOMPARE(choices.size(), 30);
    QCOMPARE(choices.mid(0, 2), (QStringList{"", ""}));
    QVERIFY(choices.contains("// a") && choices.contains("// b"));
}

QTEST_APPLESS_MAIN(TestScoring)
#include "test_scoring.moc"
