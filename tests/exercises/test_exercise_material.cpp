#include "exercises/ExerciseMaterial.h"

#include "app/modMain.h"
#include "platform/Basic.h"
#include "platform/Random.h"

#include <QLocale>
#include <QRandomGenerator>
#include <QTest>

using namespace exercise_material;

namespace {

// The lines of one record as the record reader stores them.
QString record_of(const QStringList& lines)
{
    QString record;
    for (const QString& line : lines)
        record += line + QStringLiteral("\r\n");
    return record;
}

const QStringList ten_phrases = {"зеленый лес", "синее море", "три",    "четыре", "пять",
                                 "шесть",       "семь",       "восемь", "девять", "десять"};

QString text_record(const QStringList& text_lines, const QStringList& phrases = ten_phrases)
{
    return record_of(phrases + QStringList{"*"} + text_lines);
}

// The text material built step by step as the material step has always described it: cut the block
// phrase by phrase, cut the text segment by segment, then replace every pair of spaces. Slow on a
// long text, but plainly right, so the material step must give exactly what it gives.
struct StepByStep {
    bool ok = false;
    QStringList FrazaList;
    QString TextWithGaps;
    QString TextFull;
};

StepByStep step_by_step(const QString& record, qint32 text_obj)
{
    StepByStep built;
    const qsizetype star = record.indexOf(QLatin1Char('*'));
    if (star < 0)
        return built;
    QString text = record.mid(star + 1);
    text.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    built.TextWithGaps = basic::trim_spaces(text);

    QString block = record.left(star);
    block.replace(QLatin1Char('\r'), QLatin1Char('/')).replace(QLatin1Char('\n'), QLatin1Char('/'));
    for (int i = 0; i < 10; ++i) {
        const qsizetype p = block.indexOf(QLatin1String("//"));
        if (p < 0)
            return built;
        QString phrase = block.left(p);
        if (phrase.startsWith(QLatin1Char('/')))
            phrase.remove(0, 1);
        built.FrazaList.append(phrase);
        block.remove(0, p + 1);
    }

    const QLatin1String gap("<...>");
    QString rest = built.TextWithGaps;
    QString full;
    for (qint32 i = 0; i < 10; ++i) {
        const qsizetype p = rest.indexOf(gap);
        const qsizetype length = p < 0 ? gap.size() : p + gap.size() + 1;
        QString segment = rest.left(length);
        rest = rest.mid(length);
        if (i <= text_obj)
            built.FrazaList[i] = basic::ucase(built.FrazaList.at(i));
        segment.replace(gap, built.FrazaList.at(i));
        full += segment;
    }
    full += rest;
    full.replace(QLatin1String("  "), QLatin1String(" "));
    qsizetype lead = 0;
    while (lead < full.size() && full.at(lead) == QLatin1Char(' '))
        ++lead;
    built.TextFull = full.mid(lead);
    built.ok = true;
    return built;
}

// A record of random pieces: the characters that the material step looks for, in every order and
// number, among letters of both cases. Most have a star after nine to twelve phrase lines, so that
// most come as far as their text; the rest are pieces only.
QString random_pieces(QRandomGenerator& random, int most)
{
    static const QStringList pieces = {"<...>", "<", ".", ">", " ", "  ", "\r\n", "\r",  "\n",  "/",
                                       "//",    "*", "я", "Ё", "й", "a",  "B",    "<..", "..>", "фраза"};
    QString text;
    const int count = int(random.bounded(most + 1));
    for (int i = 0; i < count; ++i)
        text += pieces.at(int(random.bounded(qint64(pieces.size()))));
    return text;
}

QString random_record(QRandomGenerator& random)
{
    if (random.bounded(8) == 0)
        return random_pieces(random, 120);
    QString record;
    const int phrases = 9 + int(random.bounded(4));
    for (int i = 0; i < phrases; ++i) {
        QString phrase = random_pieces(random, 4);
        phrase.remove(QLatin1Char('*')).remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
        record += phrase + QStringLiteral("\r\n");
    }
    return record + QStringLiteral("*\r\n") + random_pieces(random, 80);
}

} // namespace

class TestExerciseMaterial : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void word_bands_data();
    void word_bands();
    void shown_forms_data();
    void shown_forms();
    void words_drawn_in_order();
    void words_of_an_exact_file_each_once();
    void too_few_words_fail();

    void numbers_data();
    void numbers();
    void numbers_bound_as_number_or_typed_text_data();
    void numbers_bound_as_number_or_typed_text();
    void numbers_bound_must_fit();

    void faces_drawn_without_repetition();
    void names_drawn_with_a_second_chance_on_empty_lines();
    void too_few_names_fail();

    void record_choice_data();
    void record_choice();
    void text_rebuilt_with_its_spaces();
    void phrases_to_learn_in_capitals_data();
    void phrases_to_learn_in_capitals();
    void gaps_fewer_or_more_than_ten_data();
    void gaps_fewer_or_more_than_ten();
    void empty_phrase_line_gives_two_empty_phrases();
    void broken_records_fail_data();
    void broken_records_fail();
    void text_material_as_built_step_by_step_data();
    void text_material_as_built_step_by_step();
    void random_records_as_built_step_by_step();
};

void TestExerciseMaterial::init()
{
    rnd::feed({});
}

void TestExerciseMaterial::cleanup()
{
    rnd::clear_feed();
    QLocale::setDefault(QLocale::c());
}

void TestExerciseMaterial::word_bands_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("kept");
    QTest::newRow("easy keeps 1") << 1 << 1 << true;
    QTest::newRow("easy keeps 4") << 1 << 4 << true;
    QTest::newRow("easy drops 5") << 1 << 5 << false;
    QTest::newRow("medium drops 4") << 2 << 4 << false;
    QTest::newRow("medium keeps 5") << 2 << 5 << true;
    QTest::newRow("medium keeps 8") << 2 << 8 << true;
    QTest::newRow("medium drops 9") << 2 << 9 << false;
    QTest::newRow("hard drops 8") << 3 << 8 << false;
    QTest::newRow("hard keeps 9") << 3 << 9 << true;
    QTest::newRow("hard keeps 30") << 3 << 30 << true;
    QTest::newRow("an empty line never qualifies") << 1 << 0 << false;
    QTest::newRow("no other level keeps a word") << 4 << 3 << false;
    QTest::newRow("level 0 keeps nothing") << 0 << 3 << false;
}

// Which words a difficulty admits, by their length in characters.
void TestExerciseMaterial::word_bands()
{
    QFETCH(int, level);
    QFETCH(int, length);
    QFETCH(bool, kept);
    QCOMPARE(word_in_band(QString(length, QChar(0x0436)), level), kept);
}

void TestExerciseMaterial::shown_forms_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("shown");
    QTest::newRow("capitals in the file") << "СЛОН"
                                          << "Слон";
    QTest::newRow("a one-letter word is its capital") << "я"
                                                      << "Я";
    QTest::newRow("two parts: only the first letter in capitals") << "НЬЮ ЙОРК"
                                                                  << "Нью йорк";
    QTest::newRow("yo is mapped like any letter") << "ёЖИК"
                                                  << "Ёжик";
    QTest::newRow("latin letters too") << "wORD"
                                       << "Word";
}

// A word is shown in lower case with a capital first letter.
void TestExerciseMaterial::shown_forms()
{
    QFETCH(QString, word);
    QFETCH(QString, shown);
    QCOMPARE(shown_word(word), shown);
}

// One value per word picks a position of the shrinking pool of band words in file order.
void TestExerciseMaterial::words_drawn_in_order()
{
    const QStringList lines = {"кот", "дом", "лошадь", "СЛОН", "мышь", "а", "ёж"};
    rnd::feed({0.5, 0.0, 0.99});
    const Outcome<QStringList> words = draw_words(lines, 1, 2, "slova.txt");
    QVERIFY2(words.ok(), qPrintable(words.error));
    // Pool: кот дом СЛОН мышь а ёж; then кот дом СЛОН а ёж; then дом СЛОН а ёж.
    QCOMPARE(words.value, (QStringList{"Мышь", "Кот", "Ёж"}));
    QCOMPARE(rnd::drawn_since_feed(), 3);
}

// A file with exactly as many band words as the run shows gives each of them once.
void TestExerciseMaterial::words_of_an_exact_file_each_once()
{
    const QStringList lines = {"альфа", "бета", "гамма", "дельта", "эпсилон"};
    rnd::feed({0.99, 0.99, 0.0, 0.5});
    const Outcome<QStringList> words = draw_words(lines, 2, 3, "slova.txt");
    QVERIFY2(words.ok(), qPrintable(words.error));
    QCOMPARE(words.value, (QStringList{"Эпсилон", "Дельта", "Альфа", "Гамма"}));
}

// Fewer band words than the run shows: a message naming the file, and no value drawn.
void TestExerciseMaterial::too_few_words_fail()
{
    const QStringList lines = {"кот", "дом", "лошадь"};
    const Outcome<QStringList> easy = draw_words(lines, 1, 2, "/x/texts/slova.txt");
    QVERIFY(!easy.ok());
    QVERIFY(easy.error.contains("/x/texts/slova.txt"));
    QVERIFY(easy.value.isEmpty());
    QCOMPARE(rnd::drawn_since_feed(), 0);
    QVERIFY(!draw_words(lines, 5, 0, "slova.txt").ok());
}

void TestExerciseMaterial::numbers_data()
{
    QTest::addColumn<double>("bound");
    QTest::addColumn<int>("last");
    QTest::addColumn<QList<double>>("values");
    QTest::addColumn<QList<qint32>>("expected");
    QTest::newRow("one value per number, then a redraw for each 0")
        << 10.0 << 3 << QList<double>{0.5, 0.05, 0.25, 0.75, 0.375} << QList<qint32>{5, 3, 2, 7};
    QTest::newRow("the redraw stands when it is 0 again")
        << 10.0 << 1 << QList<double>{0.0, 0.5, 0.01} << QList<qint32>{0, 5};
    QTest::newRow("bound 1 gives only zeros, each drawn twice")
        << 1.0 << 2 << QList<double>{0.1, 0.5, 0.9, 0.2, 0.6, 0.99} << QList<qint32>{0, 0, 0};
    QTest::newRow("a negative bound rounds the products down")
        << -10.0 << 2 << QList<double>{0.5, 0.05, 0.95} << QList<qint32>{-5, -1, -10};
    QTest::newRow("a fractional bound reaches its whole part") << 10.5 << 0 << QList<double>{0.99} << QList<qint32>{10};
    QTest::newRow("the value is taken in single precision") << 10.0 << 0 << QList<double>{0.7} << QList<qint32>{6};
}

// The numbers of a run for a fixed sequence of values.
void TestExerciseMaterial::numbers()
{
    QFETCH(double, bound);
    QFETCH(int, last);
    QFETCH(QList<double>, values);
    QFETCH(QList<qint32>, expected);
    rnd::feed(values);
    const Outcome<QList<qint32>> numbers = draw_numbers(bound, last);
    QVERIFY2(numbers.ok(), qPrintable(numbers.error));
    QCOMPARE(numbers.value, expected);
    QCOMPARE(rnd::drawn_since_feed(), values.size());
}

void TestExerciseMaterial::numbers_bound_as_number_or_typed_text_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("number");
    QTest::newRow("whole digits") << "10" << 10.0;
    QTest::newRow("negative") << "-10" << -10.0;
    QTest::newRow("the user's decimal comma") << "10,5" << 10.5;
}

// A bound held as the text the user typed gives the same numbers as the equal number.
void TestExerciseMaterial::numbers_bound_as_number_or_typed_text()
{
    QFETCH(QString, typed);
    QFETCH(double, number);
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    const QList<double> values = {0.99, 0.5, 0.125, 0.0, 0.75};
    rnd::feed(values);
    const Outcome<QList<qint32>> from_number = draw_numbers(modMain::chisla_bound_value(number), 3);
    rnd::feed(values);
    const Outcome<QList<qint32>> from_text = draw_numbers(modMain::chisla_bound_value(typed), 3);
    QVERIFY(from_number.ok() && from_text.ok());
    QCOMPARE(from_text.value, from_number.value);
}

// Bounds whose numbers would leave 32 bits are refused with a message; 2^31 either way still fits.
void TestExerciseMaterial::numbers_bound_must_fit()
{
    rnd::feed({0.99999994, 0.99999994});
    const Outcome<QList<qint32>> largest = draw_numbers(2147483648.0, 0);
    QVERIFY2(largest.ok(), qPrintable(largest.error));
    QVERIFY(largest.value.at(0) > 2147483000);
    const Outcome<QList<qint32>> lowest = draw_numbers(-2147483648.0, 0);
    QVERIFY(lowest.ok());
    QVERIFY(lowest.value.at(0) >= std::numeric_limits<qint32>::min());

    rnd::clear_feed();
    for (double bound : {2147483649.0, -2147483649.0, 9999999999.0, 1e300, qQNaN(), qInf()}) {
        const Outcome<QList<qint32>> refused = draw_numbers(bound, 19);
        QVERIFY2(!refused.ok(), qPrintable(QString::number(bound)));
        QVERIFY(!refused.error.isEmpty());
    }
}

// One value per face from the shrinking pool 1 to c: distinct pictures.
void TestExerciseMaterial::faces_drawn_without_repetition()
{
    rnd::feed({0.0, 0.5, 0.99});
    QCOMPARE(draw_faces(26, 2), (QList<qint32>{1, 14, 26}));

    rnd::feed(QList<double>(9, 0.0));
    QCOMPARE(draw_faces(30, 8), (QList<qint32>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

// A name that lands on an empty line is drawn once more, and the second draw stands.
void TestExerciseMaterial::names_drawn_with_a_second_chance_on_empty_lines()
{
    const QStringList pool = {"Анна", "", "Борис", "Вера"};
    rnd::feed({0.3, 0.6, 0.0});
    Outcome<QStringList> names = draw_names(pool, 1, "names.txt");
    QVERIFY2(names.ok(), qPrintable(names.error));
    QCOMPARE(names.value, (QStringList{"Борис", "Анна"}));
    QCOMPARE(rnd::drawn_since_feed(), 3);

    rnd::feed({0.3, 0.4});
    names = draw_names(pool, 0, "names.txt");
    QCOMPARE(names.value, QStringList{QString()});

    // The first line can be drawn like any other, and an exact file gives each name once.
    rnd::feed({0.0, 0.0, 0.0});
    names = draw_names({"Анна", "Борис", "Вера"}, 2, "names.txt");
    QCOMPARE(names.value, (QStringList{"Анна", "Борис", "Вера"}));
}

// Fewer names than faces (empty lines are not names): a message naming the file.
void TestExerciseMaterial::too_few_names_fail()
{
    const Outcome<QStringList> names = draw_names({"Анна", "", "", "Борис"}, 2, "/x/texts/men_names.txt");
    QVERIFY(!names.ok());
    QVERIFY(names.error.contains("/x/texts/men_names.txt"));
    QCOMPARE(rnd::drawn_since_feed(), 0);
}

void TestExerciseMaterial::record_choice_data()
{
    QTest::addColumn<int>("records");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("chosen");
    QTest::newRow("three records never give the third") << 3 << 0.99 << 1;
    QTest::newRow("the middle of three") << 3 << 0.5 << 1;
    QTest::newRow("the first of three") << 3 << 0.49 << 0;
    QTest::newRow("a single record is always chosen") << 1 << 0.9 << 0;
}

// The record is floor(r * (N - 1)), one value drawn even when there is no choice.
void TestExerciseMaterial::record_choice()
{
    QFETCH(int, records);
    QFETCH(double, value);
    QFETCH(int, chosen);
    QStringList file;
    for (int i = 0; i < records; ++i)
        file.append(text_record({QStringLiteral("Текст %1 <...>").arg(i)}));
    rnd::feed({value});
    const Outcome<TextMaterial> text = draw_text(file, 9, "texts.txt");
    QVERIFY2(text.ok(), qPrintable(text.error));
    QCOMPARE(text.value.record, chosen);
    QVERIFY(text.value.TextWithGaps.startsWith(QStringLiteral("Текст %1").arg(chosen)));
    QCOMPARE(rnd::drawn_since_feed(), 1);
}

// Line ends become two spaces in the gapped text; the shown text halves every double space once.
void TestExerciseMaterial::text_rebuilt_with_its_spaces()
{
    const QString record =
        text_record({"Мы шли в <...>,   а там", "<...> и <...> <...> <...> <...> <...> <...> <...>", "<...>.", ""});
    const Outcome<TextMaterial> text = split_record(record, 1, 0, "texts.txt");
    QVERIFY2(text.ok(), qPrintable(text.error));
    QCOMPARE(text.value.TextWithGaps,
             QStringLiteral("Мы шли в <...>,   а там  <...> и <...> <...> <...> <...> <...> <...> <...>  <...>."));
    QCOMPARE(text.value.TextFull, QStringLiteral("Мы шли в ЗЕЛЕНЫЙ ЛЕС,  а там СИНЕЕ МОРЕ и три четыре пять шесть "
                                                 "семь восемь девять десять."));
    QCOMPARE(text.value.FrazaList, (QStringList{"ЗЕЛЕНЫЙ ЛЕС", "СИНЕЕ МОРЕ", "три", "четыре", "пять", "шесть", "семь",
                                                "восемь", "девять", "десять"}));
}

void TestExerciseMaterial::phrases_to_learn_in_capitals_data()
{
    QTest::addColumn<int>("text_obj");
    QTest::addColumn<int>("in_capitals");
    QTest::newRow("0: only the first") << 0 << 1;
    QTest::newRow("4: the first five") << 4 << 5;
    QTest::newRow("9: all ten") << 9 << 10;
}

// The phrases to learn stand in capitals in the list and in the shown text; the others as written.
void TestExerciseMaterial::phrases_to_learn_in_capitals()
{
    QFETCH(int, text_obj);
    QFETCH(int, in_capitals);
    const QString record =
        text_record({"<...> <...> <...> <...> <...>", "<...> <...> <...> <...> <...>", "END? no, text."});
    const Outcome<TextMaterial> text = split_record(record, text_obj, 0, "texts.txt");
    QVERIFY2(text.ok(), qPrintable(text.error));
    QStringList expected;
    for (int i = 0; i < 10; ++i)
        expected.append(i < in_capitals ? ten_phrases.at(i).toUpper() : ten_phrases.at(i));
    QCOMPARE(text.value.FrazaList, expected);
    QCOMPARE(text.value.TextFull, expected.join(' ') + QStringLiteral(" END? no, text."));
}

void TestExerciseMaterial::gaps_fewer_or_more_than_ten_data()
{
    QTest::addColumn<QStringList>("text_lines");
    QTest::addColumn<QString>("full");
    QTest::newRow("fewer gaps keep the text whole; phrases without a gap appear nowhere")
        << QStringList{"Один <...> два три четыре пять шесть семь восемь девять десять одиннадцать."}
        << QStringLiteral("Один ЗЕЛЕНЫЙ ЛЕС два три четыре пять шесть семь восемь девять десять одиннадцать.");
    QTest::newRow("gaps after the tenth stay as they are")
        << QStringList{"<...>,<...>,<...>,<...>,<...>,<...>,<...>,<...>,<...>,<...>,<...>."}
        << QStringLiteral("ЗЕЛЕНЫЙ ЛЕС,СИНЕЕ МОРЕ,ТРИ,ЧЕТЫРЕ,ПЯТЬ,ШЕСТЬ,СЕМЬ,ВОСЕМЬ,ДЕВЯТЬ,ДЕСЯТЬ,<...>.");
    QTest::newRow("a text ending with its tenth gap ends with the tenth phrase")
        << QStringList{"<...> <...> <...> <...> <...> <...> <...> <...> <...> <...>"}
        << QStringLiteral("ЗЕЛЕНЫЙ ЛЕС СИНЕЕ МОРЕ ТРИ ЧЕТЫРЕ ПЯТЬ ШЕСТЬ СЕМЬ ВОСЕМЬ ДЕВЯТЬ ДЕСЯТЬ");
}

// How a record with another number of gaps than ten is shown.
void TestExerciseMaterial::gaps_fewer_or_more_than_ten()
{
    QFETCH(QStringList, text_lines);
    QFETCH(QString, full);
    const Outcome<TextMaterial> text = split_record(text_record(text_lines), 9, 0, "texts.txt");
    QVERIFY2(text.ok(), qPrintable(text.error));
    QCOMPARE(text.value.TextFull, full);
}

// An empty line among the phrase lines yields two empty phrases, and the later ones move down two.
void TestExerciseMaterial::empty_phrase_line_gives_two_empty_phrases()
{
    QStringList phrases = ten_phrases;
    phrases.insert(1, QString());
    const Outcome<TextMaterial> text = split_record(text_record({"<...>"}, phrases), -1, 0, "texts.txt");
    QVERIFY2(text.ok(), qPrintable(text.error));
    QCOMPARE(text.value.FrazaList,
             (QStringList{"зеленый лес", "", "", "синее море", "три", "четыре", "пять", "шесть", "семь", "восемь"}));
}

void TestExerciseMaterial::broken_records_fail_data()
{
    QTest::addColumn<QStringList>("records");
    QTest::newRow("no record at all") << QStringList{};
    QTest::newRow("a record without its star") << QStringList{record_of(ten_phrases + QStringList{"<...>"})};
    QTest::newRow("nine phrase lines") << QStringList{text_record({"<...>"}, ten_phrases.mid(0, 9))};
    QTest::newRow("ten phrases but the last one runs into the star")
        << QStringList{record_of(ten_phrases.mid(0, 9)) + QStringLiteral("десять*\r\n<...>\r\n")};
}

// A texts file without a usable record gives a message that names the file.
void TestExerciseMaterial::broken_records_fail()
{
    QFETCH(QStringList, records);
    rnd::feed({0.0});
    const Outcome<TextMaterial> text = draw_text(records, 9, "/x/texts/texts.txt");
    QVERIFY(!text.ok());
    QVERIFY2(text.error.contains("/x/texts/texts.txt"), qPrintable(text.error));
}

void TestExerciseMaterial::text_material_as_built_step_by_step_data()
{
    QTest::addColumn<QString>("record");
    QTest::addColumn<int>("text_obj");
    const QString gaps = QStringLiteral("<...> <...> <...> <...> <...> <...> <...> <...> <...> <...>");
    QTest::newRow("an ordinary record") << text_record({"Мы шли через <...>, видели <...>", "и <...>: " + gaps}) << 4;
    QTest::newRow("runs of two to seven spaces")
        << text_record({"a  b   c    d     e      f       g " + gaps + "   конец  "}) << 9;
    QTest::newRow("line ends between the gaps") << text_record({"<...>", "", "<...>  <...>", " <...>", gaps}) << 2;
    QTest::newRow("leading spaces of the first phrase")
        << text_record({gaps}, QStringList{"  с пробелами"} + ten_phrases.mid(1)) << 0;
    QTest::newRow("gaps back to back") << text_record({"<...><...><...><...><...><...><...><...><...><...><...>"}) << 9;
    QTest::newRow("a gap across a line end is no gap") << text_record({"<..", ".> " + gaps}) << 9;
    QTest::newRow("fewer than ten gaps") << text_record({"<...> один <...> два"}) << 9;
    QTest::newRow("no gap at all") << text_record({"просто текст без пропусков, но длиннее пятидесяти знаков"}) << 9;
    QTest::newRow("an empty text") << text_record({}) << 9;
    QTest::newRow("more than ten phrase lines") << text_record({gaps}, ten_phrases + QStringList{"лишняя", "ещё"}) << 9;
    QTest::newRow("an empty phrase line") << text_record({gaps}, QStringList{"один", ""} + ten_phrases) << 9;
    QTest::newRow("phrases with slashes")
        << text_record({gaps}, QStringList{"/ведущая", "сред/няя", "конечная/"} + ten_phrases) << 9;
    QTest::newRow("letters of both cases, yo and short i")
        << text_record({gaps}, QStringList{"ёлка Йошкар", "ЁЖ и йод", "Mixed Latin"} + ten_phrases) << 9;
    QTest::newRow("nothing to learn") << text_record({gaps}) << -1;
    QTest::newRow("a star in the text") << text_record({"* <...> * " + gaps}) << 9;
    QTest::newRow("no star") << record_of(ten_phrases + QStringList{gaps}) << 9;
    QTest::newRow("nine phrases") << text_record({gaps}, ten_phrases.mid(0, 9)) << 9;
}

// The material of a record is exactly what the step-by-step build gives: phrases, text with gaps,
// shown text, capitals and spaces alike.
void TestExerciseMaterial::text_material_as_built_step_by_step()
{
    QFETCH(QString, record);
    QFETCH(int, text_obj);
    const StepByStep expected = step_by_step(record, text_obj);
    const Outcome<TextMaterial> text = split_record(record, text_obj, 0, "texts.txt");
    QCOMPARE(text.ok(), expected.ok);
    if (!expected.ok)
        return;
    QCOMPARE(text.value.FrazaList, expected.FrazaList);
    QCOMPARE(text.value.TextWithGaps, expected.TextWithGaps);
    QCOMPARE(text.value.TextFull, expected.TextFull);
}

// Records of random pieces give exactly the material of the step-by-step build, failures included.
void TestExerciseMaterial::random_records_as_built_step_by_step()
{
    QRandomGenerator random(20240517);
    int built = 0;
    for (int n = 0; n < 20000; ++n) {
        const QString record = random_record(random);
        const auto text_obj = qint32(random.bounded(12)) - 1;
        const StepByStep expected = step_by_step(record, text_obj);
        const Outcome<TextMaterial> text = split_record(record, text_obj, 0, "texts.txt");
        const QByteArray where = "record " + QByteArray::number(n) + ": " + record.toUtf8();
        QVERIFY2(text.ok() == expected.ok, where.constData());
        if (!expected.ok)
            continue;
        ++built;
        QVERIFY2(text.value.FrazaList == expected.FrazaList, where.constData());
        QVERIFY2(text.value.TextWithGaps == expected.TextWithGaps, where.constData());
        QVERIFY2(text.value.TextFull == expected.TextFull, where.constData());
    }
    QVERIFY2(built > 10000, "too few records came as far as their text");
}

QTEST_APPLESS_MAIN(TestExerciseMaterial)
#include "test_exercise_material.moc"
