/*
 * Checks the text files shipped with the program, rather than the code, against what a full
 * exercise run needs. Each test loads a file from the source tree, passes its lines through the
 * program's own readers and counts what is left. An edit to those files can therefore fail here
 * with no code changed.
 */
#include "exercises/DataReaders.h"
#include "exercises/ExerciseMaterial.h"

#include <QDir>
#include <QTest>

using namespace exercise_material;

namespace {

QString shipped(const QString& name)
{
    // The macro must expand to a quoted string, which the compiler joins to the folder name.
    return QStringLiteral(VELMORA_SOURCE_DIR "/texts/") + name;
}

QStringList shipped_lines(const QString& name)
{
    const Outcome<QStringList> lines = data_readers::load_data_file(shipped(name));
    // Only logs a failed load, since QVERIFY cannot return a list from here; the callers' size
    // checks decide the result.
    if (!lines.ok())
        qWarning("%s", qPrintable(lines.error));
    return lines.value;
}

} // namespace

class TestShippedData : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void every_text_has_ten_phrases_and_ten_gaps();
    void every_word_band_fills_a_full_run();
    void every_names_file_fills_a_full_run();
};

void TestShippedData::initTestCase()
{
    // When this fails, Qt Test runs none of the tests below.
    QVERIFY(QDir(QStringLiteral(VELMORA_SOURCE_DIR "/texts")).exists());
}

// Every record of the shipped texts file gives ten phrases and ten gaps, so any choice works.
void TestShippedData::every_text_has_ten_phrases_and_ten_gaps()
{
    const QStringList records = data_readers::read_records(shipped_lines("texts.txt"));
    // Without this check, an empty list would skip the loop and pass.
    QVERIFY(records.size() >= 2);
    for (qsizetype i = 0; i < records.size(); ++i) {
        // The index counts from 0, while the failure messages number records from 1.
        const Outcome<TextMaterial> text = split_record(records.at(i), 9, i, shipped("texts.txt"));
        QVERIFY2(text.ok(), qPrintable(text.error));
        QCOMPARE(text.value.FrazaList.size(), 10);
        for (const QString& phrase : text.value.FrazaList)
            QVERIFY2(!phrase.trimmed().isEmpty(), qPrintable(QStringLiteral("record %1").arg(i + 1)));
        QVERIFY2(text.value.TextWithGaps.count(QStringLiteral("<...>")) == 10,
                 qPrintable(QStringLiteral("record %1").arg(i + 1)));
        QVERIFY(!text.value.TextFull.contains(QStringLiteral("<...>")));
    }
}

// Each difficulty of the shipped words file holds enough distinct words for 20 items.
void TestShippedData::every_word_band_fills_a_full_run()
{
    const QStringList words = data_readers::read_data_lines(shipped_lines("slova.txt"));
    for (qint32 level = 1; level <= 3; ++level) {
        QStringList band;
        for (const QString& word : words) {
            // The band is judged on the raw word, but duplicates are removed by the shown form, so
            // two entries that look alike count once.
            if (word_in_band(word, level))
                band.append(shown_word(word));
        }
        band.removeDuplicates();
        QVERIFY2(band.size() >= 20, qPrintable(QStringLiteral("level %1: %2 words").arg(level).arg(band.size())));
    }
}

// Both names files hold at least nine distinct names, one for every face.
void TestShippedData::every_names_file_fills_a_full_run()
{
    for (const char* file : {"men_names.txt", "women_names.txt"}) {
        QStringList names = data_readers::read_data_lines(shipped_lines(file));
        // removeDuplicates would keep one empty string, and eight names plus a blank would then
        // pass as nine.
        names.removeAll(QString());
        names.removeDuplicates();
        QVERIFY2(names.size() >= 9, file);
    }
}

QTEST_APPLESS_MAIN(TestShippedData)
#include "test_shipped_data.moc"
