#pragma once

#include <QColor>
#include <QtGlobal>

// Colours stay in the 0x00BBGGRR form of the original windows throughout the sources; this turns
// one into a QColor. The top byte is not part of the colour.
inline QColor vb_color(quint32 bgr)
{
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

inline quint32 to_vb_color(const QColor& colour)
{
    return quint32(colour.red()) | (quint32(colour.green()) << 8) | (quint32(colour.blue()) << 16);
}
