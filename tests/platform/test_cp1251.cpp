#include "platform/Cp1251.h"

#include <QTest>

class TestCp1251 : public QObject {
    Q_OBJECT

private slots:
    void round_trip_data();
    void round_trip();
    void unmappable_becomes_question_mark();
};

void TestCp1251::round_trip_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("ascii stays") << QByteArray("END.\r\n") << QStringLiteral("END.\r\n");
    QTest::newRow("cyrillic letters") << QByteArray("\xC8\xEC\xFF") << QStringLiteral("Имя");
    QTest::newRow("yo both cases") << QByteArray("\xA8\xB8") << QStringLiteral("Ёё");
    QTest::newRow("no-break space and dash") << QByteArray("\xA0\x96") << QStringLiteral("\u00A0\u2013");
}

// Files are read and written through the code page byte for byte.
void TestCp1251::round_trip()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(cp1251::decode(bytes), text);
    QCOMPARE(cp1251::encode(text), bytes);
}

// A character the code page lacks is written as '?', never dropped.
void TestCp1251::unmappable_becomes_question_mark()
{
    QCOMPARE(cp1251::encode(QStringLiteral("a€b😀")), QByteArray("a\x88" "b??"));
}

QTEST_APPLESS_MAIN(TestCp1251)
#include "test_cp1251.moc"
