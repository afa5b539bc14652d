#include "platform/Fonts.h"

#include <QFontInfo>
#include <QTest>

class TestFonts : public QObject {
    Q_OBJECT

private slots:
    void tahoma_is_loaded_or_replaced();
};

// Windows ask for Tahoma; they get the real one from the Wine fonts, or the system sans font.
void TestFonts::tahoma_is_loaded_or_replaced()
{
    const bool loaded = fonts::load_fonts();
    QCOMPARE(fonts::load_fonts(), loaded);
    const QFont bold = fonts::tahoma(8, true);
    QVERIFY(bold.bold());
    QCOMPARE(bold.pointSizeF(), 8.0);
    if (QFile::exists(QStringLiteral("/usr/share/wine/fonts/tahoma.ttf"))) {
        QVERIFY(loaded);
        QCOMPARE(QFontInfo(fonts::tahoma(8)).family(), QStringLiteral("Tahoma"));
        QCOMPARE(QFontInfo(bold).family(), QStringLiteral("Tahoma"));
    } else {
        QVERIFY(!fonts::tahoma_family().isEmpty());
    }
}

QTEST_MAIN(TestFonts)
#include "test_fonts.moc"
