#pragma once

#include <QString>
#include <QVariant>
#include <QtGlobal>

#include <optional>

// The window-free rules of the gradient button: its colour schemes, how a colour becomes the
// channel texts and the 16-bit gradient channels, the gradient directions, the layout arithmetic
// in twips, and the window-system values its events carry.
namespace zelk {

constexpr float TwipsPerPixel = 15.0F;

// One fixed colour scheme; colours are 0x00BBGGRR.
struct Scheme {
    quint32 text;
    quint32 light_edge;
    quint32 dark_edge;
    quint32 top;
    quint32 bottom;
};

// Schemes 0 to 14; nothing for any other number.
std::optional<Scheme> fixed_scheme(qint32 appearance);

// The rightmost characters of text when it is at least as long as the template, otherwise the
// template's leading characters filled up with text.
QString pad_left(const QString& text, const QString& pattern);

// The red, green and blue texts of a colour, each "&H" and two upper-case hexadecimal digits.
struct ChannelTexts {
    QString red;
    QString green;
    QString blue;
};
ChannelTexts channel_texts(qint32 colour);

// A channel text followed by "00", read as a 16-bit number ("&HC6" gives 0xC600; an empty text 0);
// nothing when the text does not read as one.
std::optional<quint16> vertex_channel(const QString& channel_text);

// The directions of the face and panel gradients (0 horizontal, 1 vertical) for a gradient style;
// nothing for a style outside 0 to 3, which keeps the directions.
struct GradientModes {
    qint16 face;
    qint16 panel;
};
std::optional<GradientModes> gradient_modes(qint32 gradient_style);

// A part's place and size in twips, relative to its carrier.
struct TwipRect {
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
};

// The places of the five parts: face and panel on the control, caption and inline icon on the
// face, the panel icon on the panel. The sizes of caption and icons follow their text and picture.
struct PartPlaces {
    TwipRect face{0, 0, 2220, 390};
    TwipRect panel{45, 0, 375, 390};
    TwipRect caption{1065, 90, 0, 0};
    TwipRect icon{30, 30, 15, 315};
    TwipRect panel_icon{30, 30, 105, 315};
};

// An inline icon counts as present only when wider than its empty width of 15 twips.
constexpr bool has_icon(const PartPlaces& parts)
{
    return parts.icon.width > 15;
}

// Lays out the parts of a control of the given size (not 0 wide) for a style: 0 puts the icon
// beside the caption, any other value puts it on a panel at the left. No value is rounded; a step
// that would give a negative size is skipped, as the window system refuses it.
void lay_out(PartPlaces& parts, float control_width, float control_height, qint32 style);

// The pressed look moves the inline icon 11 twips right and down and the caption 20 right and 11
// down; the release moves them back (direction -1) before the layout places them afresh.
void shift_pressed(PartPlaces& parts, int direction);

// A stored number as a 32-bit value: numbers as they are, texts in decimal or "&H" hexadecimal.
qint32 to_long(const QVariant& value);

// The window system's values that the key and mouse events carry: virtual-key codes (the keys of
// a Russian keyboard give the codes of their Latin places), the Shift/Ctrl/Alt bits (1, 2, 4) and
// the mouse buttons (1 left, 2 right, 4 middle).
qint16 key_code(int qt_key);
qint16 shift_state(Qt::KeyboardModifiers modifiers);
qint16 mouse_buttons(Qt::MouseButtons buttons);

} // namespace zelk
