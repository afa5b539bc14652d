/*
 * Checks the arithmetic behind the button without creating one: gradient colours, the split of a
 * colour into channel texts, gradient directions, the placing of the parts, and the conversion of
 * stored values, keys and mouse buttons. The layout tests work on a PartPlaces value: with_sizes()
 * gives it sizes, lay_out sets positions in place from the width, height and style, and
 * shift_pressed moves the caption and icon for a press. Lengths are floats in twips, so positions
 * can end in a half.
 */
#include "controls/ZelkButtonLogic.h"
#include "platform/GradientFill.h"

#include <QTest>

#include <vector>

using zelk::PartPlaces;
using zelk::TwipRect;

Q_DECLARE_METATYPE(std::vector<int>)

class TestZelkLogic : public QObject {
    Q_OBJECT

private slots:
    void gradient_channel_runs_of_the_gdi_data();
    void gradient_channel_runs_of_the_gdi();
    void channel_texts_of_a_colour_data();
    void channel_texts_of_a_colour();
    void vertex_channels_from_channel_texts();
    void gradient_style_sets_both_directions_data();
    void gradient_style_sets_both_directions();
    void layout_places_the_parts_data();
    void layout_places_the_parts();
    void pressed_shift_undone_by_release();
    void stored_numbers_read_as_32_bit();
    void key_codes_of_the_window_system();
};

// One colour per position by the integer formula: the first pixel is the start colour, the last
// one falls short of the end colour.
void TestZelkLogic::gradient_channel_runs_of_the_gdi_data()
{
    QTest::addColumn<int>("c0");
    QTest::addColumn<int>("c1");
    QTest::addColumn<int>("len");
    QTest::addColumn<std::vector<int>>("positions");
    QTest::addColumn<std::vector<int>>("values");
    // The values match c0 + (c1 - c0) * position / len with the high byte taken. The step here is
    // 65280 / 256 = 255: position 2 gives 510, high byte 1, and position 255 gives 65025, high
    // byte 254. Dividing by len, not len - 1, is what keeps the end colour out of reach.
    QTest::newRow("256 wide never reaches 255")
        << 0 << 0xFF00 << 256 << std::vector<int>{0, 1, 2, 254, 255} << std::vector<int>{0, 0, 1, 253, 254};
    QTest::newRow("100 wide steps by about 2.55")
        << 0 << 0xFF00 << 100 << std::vector<int>{0, 1, 98, 99} << std::vector<int>{0, 2, 249, 252};
    // Halfway down from 65280 is 32640, or 127.5 * 256, and the fraction is dropped.
    QTest::newRow("falling over 2 pixels") << 0xFF00 << 0 << 2 << std::vector<int>{0, 1} << std::vector<int>{255, 127};
    QTest::newRow("one pixel is the start colour")
        << 0x4000 << 0xFF00 << 1 << std::vector<int>{0} << std::vector<int>{0x40};
    QTest::newRow("0xFFFF is still short of 255")
        << 0 << 0xFFFF << 256 << std::vector<int>{255} << std::vector<int>{254};
    QTest::newRow("equal ends stay flat")
        << 0x8000 << 0x8000 << 23 << std::vector<int>{0, 11, 22} << std::vector<int>{0x80, 0x80, 0x80};
}

void TestZelkLogic::gradient_channel_runs_of_the_gdi()
{
    QFETCH(int, c0);
    QFETCH(int, c1);
    QFETCH(int, len);
    QFETCH(std::vector<int>, positions);
    QFETCH(std::vector<int>, values);
    // The two lists run in parallel, so a row needs as many values as positions.
    for (std::size_t i = 0; i < positions.size(); ++i)
        QCOMPARE(int(gdi::gradient_channel(quint16(c0), quint16(c1), len, positions[i])), values[i]);
}

// The top and bottom colours are split into red, green and blue texts from the six low digits.
void TestZelkLogic::channel_texts_of_a_colour_data()
{
    QTest::addColumn<qint32>("colour");
    QTest::addColumn<QStringList>("rgb");
    // Red is the lowest byte and blue the highest of the three, so 00ECCFC6 splits from the right:
    // C6, CF, EC.
    QTest::newRow("pale blue") << qint32(0x00ECCFC6) << QStringList{"&HC6", "&HCF", "&HEC"};
    QTest::newRow("short hex text is padded") << qint32(255) << QStringList{"&HFF", "&H00", "&H00"};
    QTest::newRow("white") << qint32(0x00FFFFFF) << QStringList{"&HFF", "&HFF", "&HFF"};
    QTest::newRow("black") << qint32(0) << QStringList{"&H00", "&H00", "&H00"};
    // The hex text has eight digits, 80123456; the last six, 123456, are split and the leading 80
    // is dropped.
    QTest::newRow("negative keeps the last six digits") << qint32(0x80123456) << QStringList{"&H56", "&H34", "&H12"};
}

void TestZelkLogic::channel_texts_of_a_colour()
{
    QFETCH(qint32, colour);
    QFETCH(QStringList, rgb);
    const zelk::ChannelTexts texts = zelk::channel_texts(colour);
    QCOMPARE((QStringList{texts.red, texts.green, texts.blue}), rgb);
}

// A channel text becomes the high byte of a 16-bit vertex channel; an empty one gives black.
void TestZelkLogic::vertex_channels_from_channel_texts()
{
    QCOMPARE(zelk::vertex_channel("&HC6"), std::optional<quint16>(0xC600));
    QCOMPARE(zelk::vertex_channel("&HFF"), std::optional<quint16>(0xFF00));
    QCOMPARE(zelk::vertex_channel(""), std::optional<quint16>(0));
    // Text that is no number is told apart from an empty one: no value here, 0 above.
    QCOMPARE(zelk::vertex_channel("&HZZ"), std::nullopt);
    QCOMPARE(zelk::pad_left("ABC", "000000"), QString("000ABC"));
    // The padding goes in front and the last characters, as many as the pad has, are kept:
    // 000000ABC gives 000ABC, while longer text loses its front.
    QCOMPARE(zelk::pad_left("12345678", "000000"), QString("345678"));
}

// GradientStyle chooses the face and panel directions; an unknown style keeps both.
void TestZelkLogic::gradient_style_sets_both_directions_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("face");
    QTest::addColumn<int>("panel");
    QTest::newRow("0 both vertical") << 0 << 1 << 1;
    QTest::newRow("1 both horizontal") << 1 << 0 << 0;
    QTest::newRow("2 vertical face, horizontal panel") << 2 << 1 << 0;
    QTest::newRow("3 horizontal face, vertical panel") << 3 << 0 << 1;
    // In the face and panel columns, -1 stands for no result at all, not for a direction.
    QTest::newRow("7 keeps the directions") << 7 << -1 << -1;
    QTest::newRow("-1 keeps the directions") << -1 << -1 << -1;
}

void TestZelkLogic::gradient_style_sets_both_directions()
{
    QFETCH(int, style);
    QFETCH(int, face);
    QFETCH(int, panel);
    const auto modes = zelk::gradient_modes(style);
    if (face < 0) {
        QVERIFY(!modes);
        // Leaves before the checks below, which would dereference an empty optional.
        return;
    }
    QVERIFY(modes);
    QCOMPARE(int(modes->face), face);
    QCOMPARE(int(modes->panel), panel);
}

namespace {

// Sets sizes only. Positions, and the face and panel rectangles, keep the defaults of PartPlaces,
// which several rows use as the expected result for parts the layout leaves alone.
PartPlaces with_sizes(float caption_w, float caption_h, float icon_w, float icon_h)
{
    PartPlaces parts;
    parts.caption.width = caption_w;
    parts.caption.height = caption_h;
    parts.icon.width = icon_w;
    parts.icon.height = icon_h;
    parts.panel_icon.width = icon_w;
    parts.panel_icon.height = icon_h;
    return parts;
}

} // namespace

Q_DECLARE_METATYPE(zelk::PartPlaces)
Q_DECLARE_METATYPE(zelk::TwipRect)

// The worked cases of the layout, in exact twips: the caption and icon centred on the face, the
// panel at the left, a refused face width kept, a control without width left alone.
void TestZelkLogic::layout_places_the_parts_data()
{
    QTest::addColumn<PartPlaces>("parts");
    QTest::addColumn<float>("w");
    QTest::addColumn<float>("h");
    QTest::addColumn<int>("style");
    QTest::addColumn<TwipRect>("face");
    QTest::addColumn<TwipRect>("panel");
    QTest::addColumn<float>("caption_left");
    QTest::addColumn<float>("caption_top");
    QTest::addColumn<float>("icon_left");
    QTest::addColumn<float>("panel_icon_left");

    const float lw = 585;
    const float lh = 195;
    const PartPlaces fresh = with_sizes(lw, lh, 15, 315);
    // Half the face is 1110 and half of caption plus icon is (585 + 15) / 2 = 300, so the caption
    // starts at 810. Its top is 195 - 97.5 = 97.5. The icon is too narrow to be placed and stays
    // where it was.
    QTest::newRow("new control: caption half the empty icon left of the middle")
        << fresh << 2220.F << 390.F << 0 << TwipRect{0, 0, 2220, 390} << TwipRect{-10, 0, 0, 0} << 1110 - (lw + 15) / 2
        << 195 - lh / 2 << fresh.icon.left << fresh.panel_icon.left;

    const PartPlaces inline_icon = with_sizes(lw, lh, 240, 240);
    // Caption and icon together take 825, so the group starts at 975 - 412.5 = 562.5. The caption
    // goes one icon width further, to 802.5, and the icon 40 back, to 522.5; it ends at 762.5,
    // which leaves the gap of 40.
    QTest::newRow("inline icon: icon, 40-twip gap, caption")
        << inline_icon << 1950.F << 390.F << 0 << TwipRect{0, 0, 1950, 390} << TwipRect{-10, 0, 0, 0}
        << 975 - (lw + 240) / 2 + 240 << 195 - lh / 2 << 975 - (lw + 240) / 2 - 40 << inline_icon.panel_icon.left;

    // The face gets 2355 - 400 - 4 = 1951, with its middle at 975.5. The caption is centred alone
    // and moved 40 left, to 643. The panel icon is centred in the panel: (400 - 240) / 2 = 80.
    QTest::newRow("panel icon: 400-twip panel, face to 4 twips short of the edge")
        << inline_icon << 2355.F << 435.F << 1 << TwipRect{400, 0, 1951, 435} << TwipRect{0, 0, 400, 435}
        << 975.5F - lw / 2 - 40 << 217.5F - lh / 2 << 975.5F - (lw + 240) / 2 - 40 << 80.F;

    QTest::newRow("399-twip panel icon still gets a 400 panel")
        << with_sizes(lw, lh, 399, 300) << 2355.F << 435.F << 1 << TwipRect{400, 0, 1951, 435}
        << TwipRect{0, 0, 400, 435} << 975.5F - lw / 2 - 40 << 217.5F - lh / 2 << 975.5F - (lw + 399) / 2 - 40 << 0.5F;
    // The wider panel leaves the face 2355 - 580 - 4 = 1771, and the panel icon starts at (580 -
    // 400) / 2 = 90.
    QTest::newRow("400-twip panel icon jumps to a 580 panel")
        << with_sizes(lw, lh, 400, 300) << 2355.F << 435.F << 1 << TwipRect{580, 0, 1771, 435}
        << TwipRect{0, 0, 580, 435} << 885.5F - lw / 2 - 40 << 217.5F - lh / 2 << 885.5F - (lw + 400) / 2 - 40 << 90.F;

    QTest::newRow("15-twip icon counts as none")
        << with_sizes(lw, lh, 15, 300) << 1950.F << 390.F << 0 << TwipRect{0, 0, 1950, 390} << TwipRect{-10, 0, 0, 0}
        << 975 - (lw + 15) / 2 << 195 - lh / 2 << 30.F << 30.F;
    // One twip wider than the row above, and the icon is now placed: the caption moves from 675 to
    // 975 - 300.5 + 16 = 690.5, and the icon goes to 634.5.
    QTest::newRow("16-twip icon counts as one")
        << with_sizes(lw, lh, 16, 300) << 1950.F << 390.F << 0 << TwipRect{0, 0, 1950, 390} << TwipRect{-10, 0, 0, 0}
        << 975 - (lw + 16) / 2 + 16 << 195 - lh / 2 << 975 - (lw + 16) / 2 - 40 << 30.F;

    QTest::newRow("width 0 is not laid out")
        << fresh << 0.F << 390.F << 1 << fresh.face << fresh.panel << fresh.caption.left << fresh.caption.top
        << fresh.icon.left << fresh.panel_icon.left;

    // The face would get 300 - 400 - 4 = -104, so its width stays at the 2220 it had, and the
    // caption is centred on that: 1110 - 300 = 810.
    QTest::newRow("refused face width keeps the old one")
        << fresh << 300.F << 390.F << 1 << TwipRect{400, 0, 2220, 390} << TwipRect{0, 0, 400, 390}
        << 1110 - (lw + 15) / 2 << 195 - lh / 2 << fresh.icon.left << 200.F - 15.F / 2;
}

void TestZelkLogic::layout_places_the_parts()
{
    QFETCH(PartPlaces, parts);
    QFETCH(float, w);
    QFETCH(float, h);
    QFETCH(int, style);
    QFETCH(TwipRect, face);
    QFETCH(TwipRect, panel);
    QFETCH(float, caption_left);
    QFETCH(float, caption_top);
    QFETCH(float, icon_left);
    QFETCH(float, panel_icon_left);

    zelk::lay_out(parts, w, h, style);
    // Rectangles are compared exactly. QCOMPARE on floats, used for the single positions below,
    // allows a small relative difference.
    const auto same = [](const TwipRect& a, const TwipRect& b) {
        return a.left == b.left && a.top == b.top && a.width == b.width && a.height == b.height;
    };
    QVERIFY2(same(parts.face, face), qPrintable(QStringLiteral("face %1 %2 %3 %4")
                                                    .arg(parts.face.left)
                                                    .arg(parts.face.top)
                                                    .arg(parts.face.width)
                                                    .arg(parts.face.height)));
    QVERIFY2(same(parts.panel, panel), qPrintable(QStringLiteral("panel %1 %2 %3 %4")
                                                      .arg(parts.panel.left)
                                                      .arg(parts.panel.top)
                                                      .arg(parts.panel.width)
                                                      .arg(parts.panel.height)));
    QCOMPARE(parts.caption.left, caption_left);
    QCOMPARE(parts.caption.top, caption_top);
    QCOMPARE(parts.icon.left, icon_left);
    QCOMPARE(parts.panel_icon.left, panel_icon_left);
}

// Unmatched releases leave caption and icon where the layout puts them.
void TestZelkLogic::pressed_shift_undone_by_release()
{
    PartPlaces parts = with_sizes(600, 195, 240, 240);
    zelk::lay_out(parts, 2490, 345, 0);
    // A copy, since the calls below change parts in place.
    const PartPlaces laid = parts;
    zelk::shift_pressed(parts, 1);
    QCOMPARE(parts.caption.left, laid.caption.left + 20);
    QCOMPARE(parts.caption.top, laid.caption.top + 11);
    QCOMPARE(parts.icon.left, laid.icon.left + 11);
    zelk::shift_pressed(parts, -1);
    // This release has no press to match. The layout after it must still restore the places, so it
    // has to compute them afresh instead of adding to the old ones.
    zelk::shift_pressed(parts, -1);
    zelk::lay_out(parts, 2490, 345, 0);
    QCOMPARE(parts.caption.left, laid.caption.left);
    QCOMPARE(parts.caption.top, laid.caption.top);
    QCOMPARE(parts.icon.left, laid.icon.left);
}

// Stored colours come as numbers or as the "&H" texts of the defaults.
void TestZelkLogic::stored_numbers_read_as_32_bit()
{
    QCOMPARE(zelk::to_long(QStringLiteral("&HE5E5E5")), 0x00E5E5E5);
    // The prefix decides the base: these digits would also read as a decimal number.
    QCOMPARE(zelk::to_long(QStringLiteral("&H505050")), 0x00505050);
    QCOMPARE(zelk::to_long(QVariant(0x00ECCFC6u)), 0x00ECCFC6);
    // The same 32 bits read as signed; the value must not be refused or clamped for exceeding
    // 2147483647.
    QCOMPARE(zelk::to_long(QVariant(0xFFFFFFFFu)), -1);
    QCOMPARE(zelk::to_long(QVariant(qint16(2))), 2);
    QCOMPARE(zelk::to_long(QStringLiteral("15")), 15);
}

// Key codes are the window system's virtual keys, Russian letters giving their key's Latin code.
void TestZelkLogic::key_codes_of_the_window_system()
{
    QCOMPARE(zelk::key_code(Qt::Key_Return), qint16(13));
    QCOMPARE(zelk::key_code(Qt::Key_Space), qint16(32));
    QCOMPARE(zelk::key_code(Qt::Key_A), qint16(65));
    // On the Russian keyboard layout this letter shares its key with the Latin D, and the one
    // below shares its key with Z.
    QCOMPARE(zelk::key_code(0x0412), qint16('D')); // В
    QCOMPARE(zelk::key_code(0x042F), qint16('Z')); // Я
    QCOMPARE(zelk::key_code(Qt::Key_F1), qint16(112));
    QCOMPARE(zelk::shift_state(Qt::ShiftModifier | Qt::AltModifier), qint16(5));
    // Like the Shift and Alt state above, the result is a sum of bits: 1 + 4 = 5.
    QCOMPARE(zelk::mouse_buttons(Qt::LeftButton | Qt::MiddleButton), qint16(5));
}

// No application object is created, so the code tested here must do without widgets and an event
// loop.
QTEST_APPLESS_MAIN(TestZelkLogic)
#include "test_zelk_logic.moc"
