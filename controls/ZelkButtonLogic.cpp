/*
 * Works out a button's colours, geometry and event codes without touching a widget. A 0x00BBGGRR
 * colour is split into hex texts by channel_texts, in the "&H" form that vertex_channel widens to
 * 16-bit gradient channels. Geometry lives in the caller's PartPlaces: lay_out sets positions from
 * the part sizes already stored there, and shift_pressed then nudges them, so it has to run after
 * the layout. The remaining functions turn stored values, Qt keys, modifiers and buttons into
 * plain integers and keep no state between calls.
 */
#include "controls/ZelkButtonLogic.h"

#include <array>
#include <cmath>

namespace zelk {

namespace {

// The dark edge stored for scheme 14 is no colour at all; a dark grey matching its light edge
// and its grey face stands in for it.
constexpr quint32 Scheme14DarkEdge = 0x00404040;

// The row index is the appearance number, so rows must not be reordered. Values fill the Scheme
// fields by position and are 0x00BBGGRR: 0x000080FF in row 10 has blue 00, green 80 and red FF.
constexpr std::array<Scheme, 15> Schemes{{
    {0x00FFFFFF, 0x00E0E0E0, 0x00606060, 0x00808080, 0x00808080},
    {0x00C0F0F0, 0x00B0D0D0, 0x00608080, 0x0080A0A0, 0x00406060},
    {0x0080F0C0, 0x0090D0B0, 0x00406060, 0x0060A080, 0x00004020},
    {0x0040A0F0, 0x007090D0, 0x00102040, 0x004060D0, 0x00000040},
    {0x00804040, 0x00F08080, 0x00802040, 0x00F0F0F0, 0x00806060},
    {0x00C0C0C0, 0x00908090, 0x00402040, 0x00A090A0, 0x00400040},
    {0x00202080, 0x00C0C0F0, 0x008080A0, 0x00A0A0D0, 0x00707080},
    {0x00FFFFFF, 0x00D05050, 0x00802020, 0x00402020, 0x00A08070},
    {0x00206000, 0x0080FFFF, 0x00208080, 0x0080F0F0, 0x0020A0A0},
    {0x0020F0A0, 0x002080F0, 0x00104080, 0x0060F0F0, 0x00203080},
    {0x000080FF, 0x002080F0, 0x00104080, 0x00FFFFFF, 0x00CCCCCC},
    {0x00FFFFFF, 0x00F3CD69, 0x006B5007, 0x00FFCC22, 0x00444444},
    {0x00FFFFFF, 0x00BFBB0D, 0x00525805, 0x00CCCC22, 0x00444444},
    {0x00FFFFFF, 0x00C0C0C0, 0x00404040, 0x00777777, 0x00111111},
    {0x00000000, 0x00C0C0C0, Scheme14DarkEdge, 0x00EEEEEE, 0x00AAAAAA},
}};

// Skips a size the window system would refuse.
void set_size(float& size, float value)
{
    if (value >= 0)
        size = value;
}

} // namespace

// Only 0 to 14 have a row. Any other number, including AppearanceCustom (15), yields nullopt, and
// the caller has to take its colours from elsewhere.
std::optional<Scheme> fixed_scheme(qint32 appearance)
{
    // Must come before the cast below, which would turn a negative number into a huge index.
    if (appearance < 0 || appearance >= qint32(Schemes.size()))
        return std::nullopt;
    return Schemes[std::size_t(appearance)];
}

// The result is exactly as long as the pattern: with "000000", "FF" becomes "0000FF", while
// "12345678" loses its front and becomes "345678".
QString pad_left(const QString& text, const QString& pattern)
{
    if (text.size() >= pattern.size())
        return text.right(pattern.size());
    return pattern.left(pattern.size() - text.size()) + text;
}

// Returns red, green, blue, the reverse of their order in the hex text. For 0x00F3CD69 the padded
// text is "F3CD69", giving "&H69", "&HCD", "&HF3". The padding also cuts off a top byte, so it
// never shifts the channels.
ChannelTexts channel_texts(qint32 colour)
{
    const QString padded = pad_left(QString::number(quint32(colour), 16).toUpper(), QStringLiteral("000000"));
    return {QStringLiteral("&H") + padded.mid(4, 2), QStringLiteral("&H") + padded.mid(2, 2),
            QStringLiteral("&H") + padded.mid(0, 2)};
}

std::optional<quint16> vertex_channel(const QString& channel_text)
{
    // Appending two zeros multiplies the channel by 256: "&H69" becomes "&H6900", or 0x6900.
    const QString text = channel_text + QStringLiteral("00");
    // Without the prefix only an empty channel text is accepted, which has become "00" here and
    // counts as 0.
    if (!text.startsWith(QStringLiteral("&H"), Qt::CaseInsensitive))
        return text == QStringLiteral("00") ? std::optional<quint16>(0) : std::nullopt;
    bool ok = false;
    const uint value = text.mid(2).toUInt(&ok, 16);
    // More than two significant digits overflow the 16 bits: "&H123" would give 0x12300, so it is
    // refused rather than truncated.
    if (!ok || value > 0xFFFF)
        return std::nullopt;
    return quint16(value);
}

// Covers the four on/off pairings of the two modes; a style outside 0 to 3 gives nullopt, not a
// default.
std::optional<GradientModes> gradient_modes(qint32 gradient_style)
{
    switch (gradient_style) {
    case 0:
        return GradientModes{1, 1};
    case 1:
        return GradientModes{0, 0};
    case 2:
        return GradientModes{1, 0};
    case 3:
        return GradientModes{0, 1};
    default:
        return std::nullopt;
    }
}

// Sizes of the caption and icons are inputs and must be current; the face and panel are sized
// first because the centring below reads them. Caption and icon places do not include face.left.
void lay_out(PartPlaces& parts, float control_width, float control_height, qint32 style)
{
    TwipRect& face = parts.face;
    TwipRect& panel = parts.panel;
    TwipRect& caption = parts.caption;
    TwipRect& icon = parts.icon;
    TwipRect& panel_icon = parts.panel_icon;
    // A zero width leaves the earlier layout untouched.
    if (control_width == 0)
        return;

    if (style != 0) {
        // Icons under 400 wide share a 400 panel; from 400 up the panel adds 180, so 399 gives 400
        // but 400 gives 580.
        panel.width = panel_icon.width < 400 ? 400 : panel_icon.width + 180;
        face.left = panel.width;
        set_size(panel.height, control_height);
        panel.left = 0;
        // With a control 3000 wide and a 680 panel the face gets 2316. If the control is narrower
        // than the panel plus 4, the result is negative and the face keeps its previous width.
        set_size(face.width, control_width - (panel.width + 4));
        set_size(face.height, control_height);
        panel_icon.top = face.height / 2 - panel_icon.height / 2;
        panel_icon.left = panel.width / 2 - panel_icon.width / 2;
    } else {
        face.left = 0;
        panel.width = 0;
        panel.height = 0;
        // Parks the empty panel just left of the control's edge.
        panel.left = -10;
        set_size(face.width, control_width);
        set_size(face.height, control_height);
    }

    if (has_icon(parts)) {
        // Icon and caption are centred as one block. With a face of 3000, a caption of 1000 and an
        // icon of 240, the block starts at 880: the caption goes to 1120 and the icon to 840,
        // ending 40 short of the caption.
        if (style == 0)
            caption.left = face.width / 2 - (caption.width + icon.width) / 2 + icon.width;
        else
            caption.left = face.width / 2 - caption.width / 2 - 40;
        icon.left = face.width / 2 - (caption.width + icon.width) / 2 - 40;
    } else {
        // The icon width still counts here, so the caption is exactly centred only when that width
        // is 0.
        caption.left = face.width / 2 - (caption.width + icon.width) / 2;
    }
    caption.top = face.height / 2 - caption.height / 2;
    icon.top = face.height / 2 - icon.height / 2;
}

// Moves are relative, so a call with 1 must be matched by one with -1. Running lay_out in between
// resets the caption's place, and the later -1 would then pull it 20 left and 11 up from its
// proper spot.
void shift_pressed(PartPlaces& parts, int direction)
{
    const auto d = float(direction);
    parts.icon.left += 11 * d;
    parts.icon.top += 11 * d;
    parts.caption.left += 20 * d;
    parts.caption.top += 11 * d;
}

// Text that is not a number gives 0 instead of an error.
qint32 to_long(const QVariant& value)
{
    if (value.typeId() == QMetaType::QString) {
        const QString text = value.toString().trimmed();
        bool ok = false;
        if (text.startsWith(QStringLiteral("&H"), Qt::CaseInsensitive)) {
            const qulonglong bits = text.mid(2).toULongLong(&ok, 16);
            // Keeps the low 32 bits, so "&HFFFFFFFF" becomes -1.
            return ok ? qint32(quint32(bits)) : 0;
        }
        const double number = text.toDouble(&ok);
        // In the default rounding mode halves go to the even neighbour: "2.5" gives 2 and "3.5"
        // gives 4.
        return ok ? qint32(std::nearbyint(number)) : 0;
    }
    if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float)
        return qint32(std::nearbyint(value.toDouble()));
    // Going through quint32 keeps the bit pattern of an unsigned value above the signed range.
    return qint32(quint32(value.toLongLong()));
}

// Results follow the Windows virtual-key numbering; 0 means the key has no mapping.
qint16 key_code(int qt_key)
{
    // Qt's values for these keys equal their ASCII codes, so they pass through unchanged.
    if ((qt_key >= Qt::Key_A && qt_key <= Qt::Key_Z) || (qt_key >= Qt::Key_0 && qt_key <= Qt::Key_9))
        return qint16(qt_key);
    if (qt_key >= Qt::Key_F1 && qt_key <= Qt::Key_F24)
        return qint16(112 + (qt_key - Qt::Key_F1));

    // The Cyrillic letters in the order of their keys' Latin places, and those places.
    static const QString Cyrillic = QStringLiteral("ЙЦУКЕНГШЩЗХЪФЫВАПРОЛДЖЭЯЧСМИТЬБЮЁ");
    // Paired by index with the string above, so both must keep the same order and length: Й at 0
    // maps to 'Q', Х at 10 to 219.
    static constexpr std::array<qint16, 33> Places{'Q', 'W', 'E', 'R', 'T', 'Y', 'U', 'I', 'O', 'P', 219,
                                                   221, 'A', 'S', 'D', 'F', 'G', 'H', 'J', 'K', 'L', 186,
                                                   222, 'Z', 'X', 'C', 'V', 'B', 'N', 'M', 188, 190, 192};
    // Qt reports a Cyrillic letter by its Unicode value. One from this block that is not in the
    // list gives 0.
    if (qt_key > 0x400 && qt_key < 0x500) {
        const qsizetype at = Cyrillic.indexOf(QChar(char16_t(qt_key)));
        return at < 0 ? qint16(0) : Places[std::size_t(at)];
    }

    switch (qt_key) {
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Tab:
    // Qt sends Backtab for Shift+Tab, which is the same physical key.
    case Qt::Key_Backtab:
        return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Shift:
        return 16;
    case Qt::Key_Control:
        return 17;
    case Qt::Key_Alt:
        return 18;
    case Qt::Key_Pause:
        return 19;
    case Qt::Key_CapsLock:
        return 20;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Space:
        return 32;
    case Qt::Key_PageUp:
        return 33;
    case Qt::Key_PageDown:
        return 34;
    case Qt::Key_End:
        return 35;
    case Qt::Key_Home:
        return 36;
    case Qt::Key_Left:
        return 37;
    case Qt::Key_Up:
        return 38;
    case Qt::Key_Right:
        return 39;
    case Qt::Key_Down:
        return 40;
    case Qt::Key_Print:
        return 44;
    case Qt::Key_Insert:
        return 45;
    case Qt::Key_Delete:
        return 46;
    case Qt::Key_Meta:
        return 91;
    case Qt::Key_Menu:
        return 93;
    case Qt::Key_NumLock:
        return 144;
    case Qt::Key_ScrollLock:
        return 145;
    case Qt::Key_Semicolon:
        return 186;
    case Qt::Key_Equal:
    case Qt::Key_Plus:
        return 187;
    case Qt::Key_Comma:
        return 188;
    case Qt::Key_Minus:
        return 189;
    case Qt::Key_Period:
        return 190;
    case Qt::Key_Slash:
        return 191;
    case Qt::Key_QuoteLeft:
        return 192;
    case Qt::Key_BracketLeft:
        return 219;
    case Qt::Key_Backslash:
        return 220;
    case Qt::Key_BracketRight:
        return 221;
    case Qt::Key_Apostrophe:
        return 222;
    default:
        return 0;
    }
}

// A bit mask: Ctrl with Alt gives 6.
qint16 shift_state(Qt::KeyboardModifiers modifiers)
{
    return qint16((modifiers.testFlag(Qt::ShiftModifier) ? 1 : 0) | (modifiers.testFlag(Qt::ControlModifier) ? 2 : 0) |
                  (modifiers.testFlag(Qt::AltModifier) ? 4 : 0));
}

// Bits add up for buttons held together, so left with middle gives 5; other buttons are ignored.
qint16 mouse_buttons(Qt::MouseButtons buttons)
{
    return qint16((buttons.testFlag(Qt::LeftButton) ? 1 : 0) | (buttons.testFlag(Qt::RightButton) ? 2 : 0) |
                  (buttons.testFlag(Qt::MiddleButton) ? 4 : 0));
}

} // namespace zelk
