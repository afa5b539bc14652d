#pragma once

#include <QColor>
#include <QtGlobal>

// Colours are kept as 0x00BBGGRR throughout the sources because the button's stored colour properties
// hold that form; this turns one into a QColor. The top byte is not part of the colour.
inline QColor vb_color(quint32 bgr)
{
    return {int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF)};
}

inline quint32 to_vb_color(const QColor& colour)
{
    return quint32(colour.red()) | (quint32(colour.green()) << 8) | (quint32(colour.blue()) << 16);
}
