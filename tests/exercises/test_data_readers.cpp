/*
 * Checks how exercise data files become lines and records, by comparing results with tables of
 * inputs and expected outputs. The line and record readers get string lists built in memory, so
 * their rules show without any file; the loading functions get real files written into a
 * ProgramFolder made inside the slot. A slot whose name ends in _data fills the table for the slot
 * of the same name, which Qt Test then runs once per row.
 */
#include "exercises/DataReaders.h"

#include "tests/support/ProgramFolder.h"

#include <QTest>

using data_readers::read_data_lines;
using data_readers::read_records;

class TestDataReaders : public QObject {
    Q_OBJECT

private slots:
    void data_lines_data();
    void data_lines();
    void records_data();
    void records();
    void missing_and_present_files();
    void limits_take_a_file_at_them_and_refuse_one_beyond_data();
    void limits_take_a_file_at_them_and_refuse_one_beyond();
};

void TestDataReaders::data_lines_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("spaces around a word are trimmed") << QStringList{"  кошка  ", "дом"} << QStringList{"кошка", "дом"};
    QTest::newRow("tabs are not spaces") << QStringList{"\tкот "} << QStringList{"\tкот"};
    QTest::newRow("a comment with spaces before it is a comment")
        << QStringList{"   // слова", "кот"} << QStringList{"кот"};
    // Comments are skipped as a run: //a and //b go together, and whatever line follows them is
    // taken as it is. The empty third line therefore becomes the first entry, ahead of кот.
    QTest::newRow("the line after a comment run is data even when empty")
        << QStringList{"//a", "//b", "", "кот"} << QStringList{"", "кот"};
    QTest::newRow("a file ending in comments ends after the last data line")
        << QStringList{"кот", "// end", "//"} << QStringList{"кот"};
    // Three spaces trim to an empty string, which still counts as a line, so three lines in give
    // three entries out.
    QTest::newRow("empty lines and inner spaces are kept")
        << QStringList{"Анна", "   ", "нью йорк"} << QStringList{"Анна", "", "нью йорк"};
    QTest::newRow("a single slash is data") << QStringList{"/кот"} << QStringList{"/кот"};
    QTest::newRow("an empty file has no data line") << QStringList{} << QStringList{};
}

// Words and names files: trimmed lines, "//" comments skipped, everything else is data.
void TestDataReaders::data_lines()
{
    QFETCH(QStringList, lines);
    QFETCH(QStringList, expected);
    QCOMPARE(read_data_lines(lines), expected);
}

void TestDataReaders::records_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("lines are kept untrimmed, each with CR LF")
        << QStringList{" один ", "*", "текст", "END"} << QStringList{" один \r\n*\r\nтекст\r\n"};
    QTest::newRow("END in any case ends a record")
        << QStringList{"а", "end", "б", "EnD", "в", "END"} << QStringList{"а\r\n", "б\r\n", "в\r\n"};
    QTest::newRow("END with a space or more text is content")
        << QStringList{"а", " END", "END.", "ENDE", "END"} << QStringList{"а\r\n END\r\nEND.\r\nENDE\r\n"};
    QTest::newRow("a comment inside a text is dropped and the text joins across it")
        << QStringList{"// заголовок", "начало", "// посреди", "конец", "END"} << QStringList{"начало\r\nконец\r\n"};
    QTest::newRow("a comment with spaces before it is content")
        << QStringList{"  // не комментарий", "END"} << QStringList{"  // не комментарий\r\n"};
    QTest::newRow("an empty line inside a record stays")
        << QStringList{"а", "", "б", "END"} << QStringList{"а\r\n\r\nб\r\n"};
    // The END straight after another END closes a record with nothing in it. That stops the
    // reading, so в is not returned although it has an END of its own.
    QTest::newRow("two END lines in a row end the reading")
        << QStringList{"а", "END", "б", "END", "END", "в", "END"} << QStringList{"а\r\n", "б\r\n"};
    // The comment is dropped before the record is judged, so // x and END leave an empty record
    // and reading stops just as for two END lines.
    QTest::newRow("a record of comments only ends the reading")
        << QStringList{"а", "END", "// x", "END", "в", "END"} << QStringList{"а\r\n"};
    QTest::newRow("the last record needs no END") << QStringList{"а", "END", "б"} << QStringList{"а\r\n", "б\r\n"};
    // An empty line adds its CR LF, so the record holds two characters and is not an empty record.
    QTest::newRow("an empty line after the last END is one more record")
        << QStringList{"а", "END", ""} << QStringList{"а\r\n", "\r\n"};
    QTest::newRow("an empty file has no record") << QStringList{} << QStringList{};
}

// The connected texts file: records of untrimmed lines ended by END, the end of the file or an
// empty record.
void TestDataReaders::records()
{
    QFETCH(QStringList, lines);
    QFETCH(QStringList, expected);
    QCOMPARE(read_records(lines), expected);
}

// A data file that is missing or present: a message naming it, or its lines as stored in 1251.
void TestDataReaders::missing_and_present_files()
{
    ProgramFolder folder(false);
    const QString path = folder.file("texts/slova.txt");

    const Outcome<QStringList> missing = data_readers::load_data_file(path);
    QVERIFY(!missing.ok());
    QVERIFY(missing.error.contains(path));

    // The CR LF after the last line adds no third, empty line. Loading keeps the spaces around Ёж;
    // trimming is left to read_data_lines().
    folder.write_text("texts/slova.txt", QStringLiteral("кошка\r\n  Ёж \r\n"));
    const Outcome<QStringList> present = data_readers::load_data_file(path);
    QVERIFY2(present.ok(), qPrintable(present.error));
    QCOMPARE(present.value, (QStringList{"кошка", "  Ёж "}));
}

void TestDataReaders::limits_take_a_file_at_them_and_refuse_one_beyond_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qint64>("max_bytes");
    QTest::addColumn<int>("max_lines");
    QTest::addColumn<bool>("read");
    QTest::newRow("lines at the limit") << QByteArray("a\r\nb\r\nc\r\n") << qint64(100) << 3 << true;
    // The limit counts lines, not line ends: three lines with a closing CR LF are three, and a d
    // without one is the fourth.
    QTest::newRow("a line beyond it") << QByteArray("a\r\nb\r\nc\r\nd") << qint64(100) << 3 << false;
    // Line ends count as bytes: abcd and CR LF make 4 + 2 = 6, the whole allowance, and one more
    // letter makes 7.
    QTest::newRow("bytes at the limit") << QByteArray("abcd\r\n") << qint64(6) << 10 << true;
    QTest::newRow("a byte beyond it") << QByteArray("abcde\r\n") << qint64(6) << 10 << false;
}

// A file is taken only within both its limits, exactly up to them.
void TestDataReaders::limits_take_a_file_at_them_and_refuse_one_beyond()
{
    QFETCH(QByteArray, bytes);
    QFETCH(qint64, max_bytes);
    QFETCH(int, max_lines);
    QFETCH(bool, read);
    ProgramFolder folder(false);
    folder.write(QStringLiteral("names.txt"), bytes);
    const data_readers::FileLimits limits{max_bytes, max_lines};
    // The same limits go through both entry points, which must agree: the first only says whether
    // there is a value, the second adds the message checked below.
    QCOMPARE(data_readers::read_limited_lines(folder.file(QStringLiteral("names.txt")), limits).has_value(), read);
    const Outcome<QStringList> loaded = data_readers::load_data_file(folder.file(QStringLiteral("names.txt")), limits);
    QCOMPARE(loaded.ok(), read);
    if (!read)
        QVERIFY(loaded.error.startsWith(QStringLiteral("Не удалось прочитать файл данных упражнения:")));
}

QTEST_APPLESS_MAIN(TestDataReaders)
#include "test_data_readers.moc"
