#pragma once

#include <QtGlobal>

// The colours the windows share, as 0x00BBGGRR. A colour that one window alone uses stays beside it.
namespace house_colours {

constexpr quint32 White = 0x00FFFFFF;
constexpr quint32 Black = 0x00000000;
// Ordinary text on the white windows.
constexpr quint32 TextGrey = 0x00424142;
// Window captions and the efficiency line.
constexpr quint32 CaptionBlue = 0x0080542D;
// The version, the game's frame captions and option texts.
constexpr quint32 DeepBlue = 0x007C522C;
// Title strips, headings and highlights.
constexpr quint32 SteelBlue = 0x00BD8E5A;
// Links, outlines and the game's card back.
constexpr quint32 LinkBlue = 0x00A56E3A;
// Thin lines and the strips under the captions.
constexpr quint32 PaleBlue = 0x00E7AE84;
// The lower colour of the buttons' gradient.
constexpr quint32 ButtonBottom = 0x00ECCFC6;
// Right answers and the player's score.
constexpr quint32 Green = 0x0000C000;

} // namespace house_colours
