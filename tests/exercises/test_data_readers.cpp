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
};

void TestDataReaders::data_lines_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("spaces around a word are trimmed") << QStringList{"  кошка  ", "дом"} << QStringList{"кошка", "дом"};
    QTest::newRow("tabs are not spaces") << QStringList{"\tкот "} << QStringList{"\tкот"};
    QTest::newRow("a comment with spaces before it is a comment")
        << QStringList{"   // слова", "кот"} << QStringList{"кот"};
    QTest::newRow("the line after a comment run is data even when empty")
        << QStringList{"//a", "//b", "", "кот"} << QStringList{"", "кот"};
    QTest::newRow("a file ending in comments ends after the last data line")
        << QStringList{"кот", "// end", "//"} << QStringList{"кот"};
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
    QTest::newRow("two END lines in a row end the reading")
        << QStringList{"а", "END", "б", "END", "END", "в", "END"} << QStringList{"а\r\n", "б\r\n"};
    QTest::newRow("a record of comments only ends the reading")
        << QStringList{"а", "END", "// x", "END", "в", "END"} << QStringList{"а\r\n"};
    QTest::newRow("the last record needs no END") << QStringList{"а", "END", "б"} << QStringList{"а\r\n", "б\r\n"};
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

    folder.write_text("texts/slova.txt", QStringLiteral("кошка\r\n  Ёж \r\n"));
    const Outcome<QStringList> present = data_readers::load_data_file(path);
    QVERIFY2(present.ok(), qPrintable(present.error));
    QCOMPARE(present.value, (QStringList{"кошка", "  Ёж "}));
}

QTEST_APPLESS_MAIN(TestDataReaders)
#include "test_data_readers.moc"
