#include "platform/Fonts.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QTest>

namespace {

constexpr const char* BoldFile = "/usr/share/wine/fonts/tahomabd.ttf";
const QString Sample = QStringLiteral("Упражнение: Результат упражнения: Логически не связанный текст");

// The pixels darker than mid-grey where the text is drawn in black on white, unclipped.
int dark_pixels(const QFont& font, const QString& text)
{
    const QFontMetrics metrics(font);
    QImage image(metrics.horizontalAdvance(text) + 20, metrics.height() + 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(10, 10 + metrics.ascent(), text);
    painter.end();
    int dark = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    }
    return dark;
}

} // namespace

class TestFonts : public QObject {
    Q_OBJECT

private slots:
    void tahoma_is_loaded_or_replaced();
    void bold_is_drawn_bold_data();
    void bold_is_drawn_bold();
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

void TestFonts::bold_is_drawn_bold_data()
{
    QTest::addColumn<double>("points");
    for (const double points : {8.25, 9.0, 9.75, 12.0, 15.75})
        QTest::addRow("Tahoma %g bold", points) << points;
}

// Bold text has bold strokes, not the regular letters set at bold spacing, and keeps Tahoma Bold's
// advance widths, which the buttons' layout is built on.
void TestFonts::bold_is_drawn_bold()
{
    QFETCH(double, points);
    if (!QFile::exists(QLatin1String(BoldFile)))
        QSKIP("no Tahoma Bold here");
    QVERIFY(fonts::load_fonts());
    const QFont regular = fonts::tahoma(points);
    const QFont bold = fonts::tahoma(points, true);
    const int regular_ink = dark_pixels(regular, Sample);
    const int bold_ink = dark_pixels(bold, Sample);
    QVERIFY2(bold_ink >= 1.25 * regular_ink,
             qPrintable(QStringLiteral("%1 dark pixels bold, %2 regular").arg(bold_ink).arg(regular_ink)));

    const QRawFont face(QString::fromLatin1(BoldFile), QFontInfo(bold).pixelSize());
    qreal face_width = 0;
    for (const QPointF advance : face.advancesForGlyphIndexes(face.glyphIndexesForString(Sample)))
        face_width += advance.x();
    QCOMPARE(QFontMetricsF(bold).horizontalAdvance(Sample), face_width);
}

QTEST_MAIN(TestFonts)
#include "test_fonts.moc"
