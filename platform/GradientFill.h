#pragma once

#include <QtGlobal>

// A rectangle gradient worked out per position, so that a fill gives exactly the same bits on every
// machine and at every size: one colour per column (horizontal) or per row (vertical).
namespace gdi {

enum class GradientFillMode : qint16 { RectH = 0, RectV = 1 };

// A gradient corner: a position in pixels and four 16-bit channels (an 8-bit value c held as c * 256).
struct TriVertex {
    qint32 x = 0;
    qint32 y = 0;
    quint16 Red = 0;
    quint16 Green = 0;
    quint16 Blue = 0;
    quint16 Alpha = 0;
};

// The 8-bit value at position pos (0 .. len - 1) of a run of len pixels from c0 to c1. The last
// pixel never quite reaches c1: its weight is (len - 1) / len.
constexpr quint8 gradient_channel(quint16 c0, quint16 c1, qint64 len, qint64 pos)
{
    const qint64 mixed = (qint64(c0) * (len - pos) + qint64(c1) * pos) / len;
    return quint8(mixed / 256);
}

// The colour at pos as 0xFFRRGGBB, the start vertex being the one at the left (or top).
constexpr quint32 gradient_rgb(const TriVertex& start, const TriVertex& end, qint64 len, qint64 pos)
{
    return 0xFF000000u | (quint32(gradient_channel(start.Red, end.Red, len, pos)) << 16) |
           (quint32(gradient_channel(start.Green, end.Green, len, pos)) << 8) |
           quint32(gradient_channel(start.Blue, end.Blue, len, pos));
}

} // namespace gdi
