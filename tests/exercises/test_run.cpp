/*
 * Checks how a run is made and marked, with no window involved. make_run gets an exercise number,
 * settings, the material files and a source of draws, and returns either a filled Run or an error
 * text; mark_run then compares answers with the items of such a Run. A folder made for the test, a
 * constant draw and a counting callback stand in for the real surroundings. The callback appends
 * to the member asked, which outlives a row, so it must be cleared before each make_run.
 */
#include "exercises/Run.h"

#include "tests/support/ProgramFolder.h"

#include <QFile>
#include <QTest>

using exercise_run::MaterialFiles;
using exercise_run::Run;

namespace {

// Every exercise with a count and a time of its own, so a value taken from a neighbour's setting
// shows.
modMain::Settings distinct_settings()
{
    modMain::Settings s;
    s.SlovaObj = 3;
    s.SlovaTime = 11;
    s.ChislaObj = 5;
    s.ChislaTime = 12;
    s.PicObj = 2;
    s.PicTime = 13;
    s.TextObj = 4;
    s.TextTime = 14;
    s.TextHelp = 2;
    return s;
}

// A value fed the same way every time: the draws need not be random to be counted.
double half()
{
    return 0.5;
}

} // namespace

class TestRun : public QObject {
    Q_OBJECT

private slots:
    void a_run_takes_its_exercises_settings_data();
    void a_run_takes_its_exercises_settings();
    void a_run_that_cannot_draw_its_material_fails_data();
    void a_run_that_cannot_draw_its_material_fails();
    void marks_follow_the_runs_items_data();
    void marks_follow_the_runs_items();

private:
    // Points a run at the texts of the given folder and answers any question about the number of
    // pictures with a fixed figure. The callback captures this in order to record the question, so
    // it must not outlive the test object.
    MaterialFiles files_of(const ProgramFolder& folder, qint32 pictures = 30)
    {
        return {folder.file(QStringLiteral("texts")), folder.file(QStringLiteral("texts/texts.txt")),
                [this, pictures](bool men) {
                    asked.append(men);
                    return pictures;
                }};
    }
    QList<bool> asked; // which side's pictures a faces run counted
};

void TestRun::a_run_takes_its_exercises_settings_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<int>("last");
    QTest::addColumn<int>("time");
    QTest::newRow("words") << 1 << 3 << 11;
    QTest::newRow("numbers") << 2 << 5 << 12;
    QTest::newRow("faces") << 3 << 2 << 13;
    QTest::newRow("connected text") << 4 << 4 << 14;
    // An unknown number is no error: it gives a run with exercise 0, last -1 and no items.
    QTest::newRow("no such exercise") << 5 << -1 << 0;
}

// A run shows as many items as its own exercise's count asks, counts down from its own time, and
// keeps what it drew for the recall and the marks.
void TestRun::a_run_takes_its_exercises_settings()
{
    QFETCH(int, exercise);
    QFETCH(int, last);
    QFETCH(int, time);
    const ProgramFolder folder;
    // QtTest uses one TestRun object for all rows, so entries from an earlier row would still be
    // here.
    asked.clear();
    const Outcome<Run> made = exercise_run::make_run(exercise, distinct_settings(), files_of(folder), half);
    QVERIFY2(made.ok(), qPrintable(made.error));
    const Run& run = made.value;

    QCOMPARE(run.exercise, exercise == 5 ? 0 : exercise);
    QCOMPARE(run.last, last);
    QCOMPARE(run.TimeLeft, time);
    QCOMPARE(run.TextHelp, 2);
    // last is the index of the final item, not a count: the words row has last 3 and so four
    // items.
    const qsizetype items = last + 1;
    QCOMPARE(run.SlovaList.size(), exercise == 1 ? items : 0);
    QCOMPARE(run.ChislaList.size(), exercise == 2 ? items : 0);
    QCOMPARE(run.PicList.size(), exercise == 3 ? items : 0);
    QCOMPARE(run.NamesList.size(), exercise == 3 ? items : 0);
    // The phrase list does not follow the count: last is 4 here, yet ten phrases are held.
    QCOMPARE(run.FrazaList.size(), exercise == 4 ? 10 : 0);
    QCOMPARE(run.TextFull.isEmpty(), exercise != 4);
    // A draw of 0.5 picks the men's side, so the pictures are counted once, for men, and the names
    // must come from the men's file.
    QCOMPARE(asked, exercise == 3 ? QList<bool>{true} : QList<bool>{});
    if (exercise == 3)
        QVERIFY(run.NamesPath.endsWith(QStringLiteral("/texts/men_names.txt")));
}

void TestRun::a_run_that_cannot_draw_its_material_fails_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<QString>("removed");
    QTest::addColumn<int>("pictures");
    QTest::addColumn<QString>("named");
    QTest::addColumn<bool>("counted");
    QTest::newRow("words file missing") << 1 << "slova.txt" << 30 << "slova.txt" << false;
    // The false in the last column fixes the order of work: the names are read first, and a
    // failure there ends the attempt before the pictures are counted.
    QTest::newRow("names file missing: the pictures are not counted")
        << 3 << "men_names.txt" << 30 << "men_names.txt" << false;
    // Two pictures are too few for the default settings, which the test uses unchanged.
    QTest::newRow("fewer pictures than faces") << 3 << QString() << 2 << "фотографий" << true;
    QTest::newRow("texts file missing") << 4 << "texts.txt" << 30 << "texts.txt" << false;
}

// A run without its whole material is refused with the message that names what is missing.
void TestRun::a_run_that_cannot_draw_its_material_fails()
{
    QFETCH(int, exercise);
    QFETCH(QString, removed);
    QFETCH(int, pictures);
    QFETCH(QString, named);
    QFETCH(bool, counted);
    const ProgramFolder folder;
    // Removal must succeed, or the row would run with its material complete and prove nothing
    // about a missing file.
    if (!removed.isEmpty())
        QVERIFY(QFile::remove(folder.file(QStringLiteral("texts/") + removed)));
    asked.clear();
    const Outcome<Run> made = exercise_run::make_run(exercise, modMain::Settings{}, files_of(folder, pictures), half);
    QVERIFY(!made.ok());
    QVERIFY2(made.error.contains(named), qPrintable(made.error));
    QCOMPARE(!asked.isEmpty(), counted);
}

void TestRun::marks_follow_the_runs_items_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QList<bool>>("right");
    QTest::addColumn<int>("effect");
    // Spaces around an answer are ignored, so the first one is right. One right of three is 33.3
    // percent, given as 33.
    QTest::newRow("words: answers left out count as empty")
        << 1 << QStringList{" Кот "} << QStringList{"Кот (ВЕРНО)", "Нет ответа (Дом)", "Нет ответа (Сад)"}
        << QList<bool>{true, false, false} << 33;
    // Answers are compared as numbers, so "007" equals 7, while a word is wrong and is shown with
    // the expected 8. Two of three is 66.7 percent, rounded up to 67.
    QTest::newRow("numbers") << 2 << QStringList{"007", "семь", "9"}
                             << QStringList{"007 (ВЕРНО)", "семь (8)", "9 (ВЕРНО)"} << QList<bool>{true, false, true}
                             << 67;
    // For faces the mark's text is the bare name, whether the answer was right or not.
    QTest::newRow("faces") << 3 << QStringList{"Анна", "", "Вера"} << QStringList{"Анна", "Борис", "Вера"}
                           << QList<bool>{true, false, true} << 67;
    // Letter case does not matter, but the doubled space inside the second phrase makes it wrong.
    QTest::newRow("phrases") << 4 << QStringList{"зеленый лес", "СИНЕЕ  МОРЕ", "белый снег"}
                             << QStringList{"зеленый лес (ВЕРНО)", "СИНЕЕ  МОРЕ (СИНЕЕ МОРЕ)", "белый снег (ВЕРНО)"}
                             << QList<bool>{true, false, true} << 67;
    QTest::newRow("no run: nothing is marked") << 0 << QStringList{"Кот"} << QStringList{} << QList<bool>{} << 0;
}

// Each answer is marked against the item of its own place in the run, and the counts and the
// efficiency come from the run's own number of items.
void TestRun::marks_follow_the_runs_items()
{
    QFETCH(int, exercise);
    QFETCH(QStringList, answers);
    QFETCH(QStringList, texts);
    QFETCH(QList<bool>, right);
    QFETCH(int, effect);
    Run run;
    run.exercise = exercise;
    run.last = exercise == 0 ? -1 : 2;
    // All the lists are filled whatever the exercise, so marking against the wrong list would show
    // in the texts. With last 2 each list has exactly three items to mark.
    run.SlovaList = {"Кот", "Дом", "Сад"};
    run.ChislaList = {7, 8, 9};
    run.NamesList = {"Анна", "Борис", "Вера"};
    run.FrazaList = {"ЗЕЛЕНЫЙ ЛЕС", "СИНЕЕ МОРЕ", "БЕЛЫЙ СНЕГ"};

    const exercise_run::Result result = exercise_run::mark_run(run, answers);
    // Compared first, since a failure returns here and keeps the loop from reading past the end of
    // the marks.
    QCOMPARE(result.marks.size(), texts.size());
    for (qsizetype i = 0; i < texts.size(); ++i) {
        QCOMPARE(result.marks.at(i).text, texts.at(i));
        QCOMPARE(result.marks.at(i).right, right.at(i));
    }
    // The expected counts come from the column of flags, so an unanswered item counts as wrong:
    // the words row gives 1 right and 2 wrong.
    QCOMPARE(result.right, qint32(right.count(true)));
    QCOMPARE(result.wrong, qint32(right.count(false)));
    QCOMPARE(result.effect, effect);
}

// Nothing here needs a widget, so the program runs without a GUI application object.
QTEST_GUILESS_MAIN(TestRun)
#include "test_run.moc"
