#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QString>

#include <vector>

// The shared palette and drawing helpers of the art: every picture is painted on a QImage in the
// colours of the windows, so the pictures and the windows read as one product.
namespace art {

// The colours of the windows, as RGB.
inline const QColor white{255, 255, 255};
inline const QColor pale{198, 207, 236};  // the pale blue of the buttons
inline const QColor paler{231, 236, 249}; // a lighter step of it for quiet backgrounds
inline const QColor blue{90, 142, 189};   // title bars and headings
inline const QColor deep{58, 110, 165};   // links and the top bar of the game
inline const QColor edge{132, 174, 231};  // frame outlines and button borders
inline const QColor ink{45, 84, 128};     // window titles
inline const QColor grey{66, 65, 66};     // body text

// One finished picture: its path under pictures/ ("faces/men_01.png"), its pixels, and the emoji
// glyphs it is made from (none for a picture drawn here alone), for the notice of sources.
struct Picture {
    QString path;
    QImage image;
    QStringList glyphs = {};
};
using Pictures = std::vector<Picture>;

// A transparent ARGB canvas of the given size.
QImage canvas(int width, int height, const QColor& fill = Qt::transparent);

// A painter with antialiasing and smooth picture scaling switched on.
void prepare(QPainter& painter);

// A rounded rectangle filled with a vertical gradient and outlined by a 1-pixel pen, aligned to
// the pixel grid so its edges stay sharp.
void rounded_panel(QPainter& painter, const QRectF& rect, qreal radius, const QColor& top, const QColor& bottom,
                   const QColor& outline);

// Scales a picture to fit the box, keeping its proportions, and draws it at the given alignment.
void draw_fitted(QPainter& painter, const QImage& picture, const QRect& box, Qt::Alignment alignment = Qt::AlignCenter);

// The picture with its opacity multiplied by the factor.
QImage faded(const QImage& picture, qreal opacity);

// The picture recoloured in two colours: its darkest shade becomes dark and its lightest light,
// its transparency kept.
QImage duotone(const QImage& picture, const QColor& dark, const QColor& light);

// Tahoma from fonts-wine, the font of the windows; a default sans font when it is missing.
QFont tahoma(qreal pixel_size, bool bold);

// A heavy sans for the program's name on the loading screen (DejaVu Sans Bold, whose letters
// match the Tahoma of the windows).
QFont title_font(qreal pixel_size);

} // namespace art
