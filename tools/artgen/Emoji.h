#pragma once

#include <QImage>
#include <QString>

#include <initializer_list>

// Glyphs of the Noto Color Emoji font, rendered at the font's own bitmap size and cropped to what
// they draw, so that scaling them down to a picture gives a smooth and sharp result.
namespace emoji {

// Loads the font; false when it is not installed.
bool load_font();

// A glyph sequence from its code points (skin tones and joiners included).
QString sequence(std::initializer_list<char32_t> code_points);

// The glyph drawn at full size and cropped to its visible pixels; a null image when the font
// cannot draw it.
QImage glyph(const QString& text);

// Code points used to build person glyphs.
inline constexpr char32_t zwj = 0x200D;
inline constexpr char32_t vs16 = 0xFE0F;
inline constexpr char32_t male = 0x2642;
inline constexpr char32_t female = 0x2640;
inline constexpr char32_t tone_light = 0x1F3FB;
inline constexpr char32_t tone_medium_light = 0x1F3FC;
inline constexpr char32_t tone_medium = 0x1F3FD;
inline constexpr char32_t tone_medium_dark = 0x1F3FE;
inline constexpr char32_t tone_dark = 0x1F3FF;

} // namespace emoji
