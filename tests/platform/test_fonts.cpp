#include "platform/Fonts.h"

#include "platform/BoldFace.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QTest>

#include <algorithm>

namespace {

constexpr const char* BoldFile = "/usr/share/wine/fonts/tahomabd.ttf";
const QString Sample = QStringLiteral("Упражнение: Результат упражнения: Логически не связанный текст");

// The text drawn in black on white, unclipped, with a margin all round.
QImage drawn(const QFont& font, const QString& text)
{
    const QFontMetrics metrics(font);
    QImage image(metrics.horizontalAdvance(text) + 20, metrics.height() + 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(10, 10 + metrics.ascent(), text);
    painter.end();
    return image;
}

// The pixels darker than mid-grey where the text is drawn.
int dark_pixels(const QFont& font, const QString& text)
{
    const QImage image = drawn(font, text);
    int dark = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    }
    return dark;
}

// The widest run of blank pixel columns between the first and the last stroke of the text, where a
// column is blank when none of its pixels is darker than light grey.
int widest_gap(const QFont& font, const QString& text)
{
    const QImage image = drawn(font, text);
    int widest = 0;
    int run = -1; // no stroke yet
    for (int x = 0; x < image.width(); ++x) {
        bool ink = false;
        for (int y = 0; y < image.height() && !ink; ++y)
            ink = qGray(image.pixel(x, y)) < 192;
        if (ink) {
            widest = std::max(widest, run);
            run = 0;
        } else if (run >= 0) {
            ++run;
        }
    }
    return widest;
}

} // namespace

class TestFonts : public QObject {
    Q_OBJECT

private slots:
    void tahoma_is_loaded_or_replaced();
    void bold_is_drawn_bold_data();
    void bold_is_drawn_bold();
    void bold_words_have_no_gaps_data();
    void bold_words_have_no_gaps();
    void damaged_bold_face_is_left_as_it_is_data();
    void damaged_bold_face_is_left_as_it_is();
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

void TestFonts::bold_words_have_no_gaps_data()
{
    QTest::addColumn<double>("points");
    QTest::addColumn<QString>("word");
    for (const double points : {8.25, 9.0, 9.75, 12.0, 15.75}) {
        for (const char* word : {"Упражнение", "упражнения", "связанный", "Сложность", "Вообще"})
            QTest::addRow("%s at %g", word, points) << points << QString::fromUtf8(word);
    }
}

// A bold word reads as one word: no wider blank opens between its letters than in the regular
// face, as it did after every wide letter ("Упраж нение") while the bold outlines were the
// regular ones set in the wider bold advances.
void TestFonts::bold_words_have_no_gaps()
{
    QFETCH(double, points);
    QFETCH(QString, word);
    if (!QFile::exists(QLatin1String(BoldFile)))
        QSKIP("no Tahoma Bold here");
    QVERIFY(fonts::load_fonts());
    const int regular_gap = widest_gap(fonts::tahoma(points), word);
    const int bold_gap = widest_gap(fonts::tahoma(points, true), word);
    QVERIFY2(bold_gap <= regular_gap,
             qPrintable(QStringLiteral("widest blank %1 px bold, %2 px regular").arg(bold_gap).arg(regular_gap)));
}

void TestFonts::damaged_bold_face_is_left_as_it_is_data()
{
    QTest::addColumn<qsizetype>("length");
    QTest::addColumn<bool>("outlines_rebuilt");
    QTest::newRow("empty") << qsizetype(0) << false;
    QTest::newRow("header only") << qsizetype(12) << false;
    QTest::newRow("cut in the table directory") << qsizetype(100) << false;
    QTest::newRow("cut in the outlines") << qsizetype(20000) << false;
    QTest::newRow("whole") << qsizetype(-1) << true;
}

// A bold face whose tables run past its end keeps its outlines as they are, read no further than
// its end; only a whole face gets its widened ones.
void TestFonts::damaged_bold_face_is_left_as_it_is()
{
    QFETCH(qsizetype, length);
    QFETCH(bool, outlines_rebuilt);
    QFile bold_file{QLatin1String(BoldFile)};
    QFile regular_file(QStringLiteral("/usr/share/wine/fonts/tahoma.ttf"));
    if (!bold_file.open(QIODevice::ReadOnly) || !regular_file.open(QIODevice::ReadOnly))
        QSKIP("no Tahoma here");
    const QByteArray whole = bold_file.readAll();
    const QByteArray face = length < 0 ? whole : whole.first(length);
    const QByteArray made = bold_face::thickened(face, regular_file.readAll());
    QCOMPARE(made.size() != face.size(), outlines_rebuilt);
    if (length >= 0 && length <= 100)
        QCOMPARE(made, face);
}

QTEST_MAIN(TestFonts)
#include "test_fonts.moc"
