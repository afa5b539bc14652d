#include "platform/Cp1251.h"

#include <QTest>

#include <iconv.h>

class TestCp1251 : public QObject {
    Q_OBJECT

private slots:
    void round_trip_data();
    void round_trip();
    void unmappable_becomes_question_mark();
    void upper_half_decodes_as_the_system_converter();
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
    QCOMPARE(cp1251::encode(QStringLiteral("a€b😀")), QByteArray("a\x88"
                                                                "b??"));
}

// Every byte of the upper half reads as glibc's converter reads it; the one byte it cannot convert
// (0x98) stands for U+0098.
void TestCp1251::upper_half_decodes_as_the_system_converter()
{
    iconv_t cd = iconv_open("UTF-16LE", "CP1251");
    QVERIFY(cd != iconv_t(-1));
    for (int b = 0x80; b <= 0xFF; ++b) {
        char in = char(b);
        char out[4] = {};
        char* inp = &in;
        char* outp = out;
        size_t inleft = 1;
        size_t outleft = sizeof out;
        const bool converted = iconv(cd, &inp, &inleft, &outp, &outleft) != size_t(-1) && outleft == 2;
        const char16_t expected = converted ? char16_t(uchar(out[0]) | (uchar(out[1]) << 8)) : char16_t(b);
        const QByteArray byte(1, char(b));
        QCOMPARE(cp1251::decode(byte), QString(QChar(expected)));
        QCOMPARE(cp1251::encode(QString(QChar(expected))), byte);
    }
    iconv_close(cd);
}

QTEST_APPLESS_MAIN(TestCp1251)
#include "test_cp1251.moc"
