#include "platform/Controls.h"
#include "platform/Fonts.h"
#include "platform/Palette.h"
#include "tests/support/TextInk.h"

#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QTest>

#include <memory>

namespace {

constexpr quint32 Black = 0x00000000;
constexpr quint32 White = 0x00FFFFFF;
const QString Capitals = QStringLiteral("АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ");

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
    void lines_break_at_spaces_only_data();
    void lines_break_at_spaces_only();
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

    const auto [whole_top, whole_bottom] = ink_rows(drawn_whole(font, Capitals));
    const auto [top, bottom] = ink_rows(shown(*shown_label));
    QVERIFY2(bottom - top == whole_bottom - whole_top,
             qPrintable(QStringLiteral("%1 rows of ink in a label of %2 px, %3 drawn whole")
                            .arg(bottom - top + 1)
                            .arg(shown_label->height())
                            .arg(whole_bottom - whole_top + 1)));
}

void TestLabel::lines_break_at_spaces_only_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown_as");
    QTest::addColumn<QString>("wide_as");
    QTest::addColumn<int>("room");
    // The label is as wide as wide_as is long, whole pixels, and room pixels more.
    const auto row = [](const char* rule, const char* text, const char* shown_as, const char* wide_as, int room) {
        QTest::newRow(rule) << QString::fromUtf8(text) << QString::fromUtf8(shown_as) << QString::fromUtf8(wide_as)
                            << room;
    };
    row("a slash stays with its word", "очень важно /Варнел/", "очень важно\n/Варнел/", "очень важно /", 1);
    row("a hyphen stays with its word", "вариация игры-меморины", "вариация\nигры-меморины", "вариация игры-", 1);
    row("the spaces at a break show on neither line", "один   два", "один\nдва", "один  ", 1);
    row("CR LF is one line break", "один\r\nдва", "один\nдва", "один два", 1);
    row("a lone CR is a space", "один\rдва", "один два", "один два", 1);
    row("a word longer than the line is broken after its last letter that fits", "Константинопольский",
        "Константино\nпольский", "Константино", 1);
    row("a word that runs over only by the room after its last letter stays whole", "10)", "10)", "10)", 0);
}

// A wrapped label breaks its lines at spaces and nowhere else, and keeps the line
// breaks of its text: it shows the text exactly as it shows the lines written out.
void TestLabel::lines_break_at_spaces_only()
{
    QFETCH(QString, text);
    QFETCH(QString, shown_as);
    QFETCH(QString, wide_as);
    QFETCH(int, room);
    const QFont font = fonts::tahoma(8.25);
    const int width = int(QFontMetricsF(font).horizontalAdvance(wide_as)) + room;
    const Qt::Alignment top_left = Qt::AlignLeft | Qt::AlignTop;
    auto wrapped = label(text, font, top_left, true);
    auto written_out = label(shown_as, font, top_left, false);
    for (QLabel* each : {wrapped.get(), written_out.get()})
        each->resize(width, 5 * QFontMetrics(font).height());
    QCOMPARE(shown(*wrapped), shown(*written_out));
}

QTEST_MAIN(TestLabel)
#include "test_label.moc"
