#include "platform/Controls.h"
#include "platform/Fonts.h"
#include "platform/Palette.h"

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QTest>

#include <memory>

namespace {

constexpr quint32 Black = 0x00000000;
constexpr quint32 White = 0x00FFFFFF;
const QString Capitals = QStringLiteral("АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ");

// The first and last rows of an image that hold any ink, or an empty span for a blank image.
struct Rows {
    int top = -1;
    int bottom = -1;
};

Rows ink_rows(const QImage& image)
{
    Rows rows;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 255) {
                rows.top = rows.top < 0 ? y : rows.top;
                rows.bottom = y;
                break;
            }
        }
    }
    return rows;
}

// The text drawn in black on white far from every edge, so nothing of it is cut.
QImage drawn_whole(const QFont& font, const QString& text)
{
    const QFontMetrics metrics(font);
    QImage image(metrics.horizontalAdvance(text) + 40, 3 * metrics.height() + 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(20, 20 + metrics.height() + metrics.ascent(), text);
    painter.end();
    return image;
}

// A label of the windows, in black on white.
std::unique_ptr<QLabel> label(const QString& text, const QFont& font, Qt::Alignment alignment, bool wrap)
{
    std::unique_ptr<QLabel> made(make_label(nullptr, QStringLiteral("label"), text, Black, alignment));
    set_back_colour(made.get(), White);
    made->setFont(font);
    made->setWordWrap(wrap);
    return made;
}

QImage shown(QLabel& label)
{
    return label.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class TestLabel : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { fonts::load_fonts(); }
    void capitals_show_their_marks_whole_data();
    void capitals_show_their_marks_whole();
};

void TestLabel::capitals_show_their_marks_whole_data()
{
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<bool>("wrap");
    // The sizes of the labels that show names, titles and texts of the files. At 6 and 9 points, where
    // only the version and the results heading stand, the hinted marks of Ё and Й rise a row above
    // the font's Windows ascent.
    const std::array<std::pair<double, bool>, 7> sizes{
        {{8.25, false}, {8.25, true}, {9.75, false}, {9.75, true}, {12, true}, {14.25, true}, {15.75, true}}};
    for (const auto& [points, bold] : sizes) {
        QTest::addRow("%g%s at the top", points, bold ? " bold" : "")
            << points << bold << int(Qt::AlignHCenter | Qt::AlignTop) << false;
        QTest::addRow("%g%s wrapped at the top", points, bold ? " bold" : "")
            << points << bold << int(Qt::AlignLeft | Qt::AlignTop) << true;
        QTest::addRow("%g%s in the middle", points, bold ? " bold" : "")
            << points << bold << int(Qt::AlignLeft | Qt::AlignVCenter) << false;
    }
}

// A label as tall as it asks to be shows every Russian capital whole: the marks of Й and Ё are not
// cut off at its top, nor the tails of Д, Ц and Щ at its bottom.
void TestLabel::capitals_show_their_marks_whole()
{
    QFETCH(double, points);
    QFETCH(bool, bold);
    QFETCH(int, alignment);
    QFETCH(bool, wrap);
    const QFont font = fonts::tahoma(points, bold);
    auto shown_label = label(Capitals, font, Qt::Alignment(alignment), wrap);
    const int width = QFontMetrics(font).horizontalAdvance(Capitals) + 10;
    shown_label->resize(width, wrap ? shown_label->heightForWidth(width) : shown_label->sizeHint().height());

    const Rows whole = ink_rows(drawn_whole(font, Capitals));
    const Rows in_label = ink_rows(shown(*shown_label));
    QVERIFY2(in_label.bottom - in_label.top == whole.bottom - whole.top,
             qPrintable(QStringLiteral("%1 rows of ink in a label of %2 px, %3 drawn whole")
                            .arg(in_label.bottom - in_label.top + 1)
                            .arg(shown_label->height())
                            .arg(whole.bottom - whole.top + 1)));
}

QTEST_MAIN(TestLabel)
#include "test_label.moc"
