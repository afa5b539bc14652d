#include "Cards.h"

#include "Emoji.h"

#include <QPainterPath>

namespace cards {

namespace {

using namespace art;

constexpr int size = 32;

QString glyph_of(char32_t code_point)
{
    // The emoji presentation selector makes symbols such as ⚛ draw as pictures, not text.
    const char32_t points[] = {code_point, emoji::vs16};
    return QString::fromUcs4(points, code_point >= 0x1F000 ? 1 : 2);
}

// Set 0, "Герои мультиков": fairy-tale and cartoon folk and the animals of children's cartoons.
constexpr char32_t cartoons[] = {
    0x1F43B, 0x1F98A, 0x1F430, 0x1F43A, 0x1F42F, 0x1F981, 0x1F43C, 0x1F428, 0x1F437, 0x1F438,
    0x1F435, 0x1F42D, 0x1F431, 0x1F436, 0x1F994, 0x1F989, 0x1F427, 0x1F422, 0x1F40A, 0x1F418,
    0x1F992, 0x1F984, 0x1F409, 0x1F916, 0x1F47B, 0x1F47D, 0x1F921, 0x26C4,  0x1F9DE, 0x1F9DC,
};

// Set 1, "Физика и химия": the laboratory, forces, energy and matter.
constexpr char32_t science[] = {
    0x269B,  0x1F9EA, 0x2697,  0x1F9EB, 0x1F52C, 0x1F9F2, 0x26A1,  0x1F50B, 0x1F4A1, 0x1F321,
    0x2696,  0x1F9EC, 0x1F4A7, 0x1F525, 0x2744,  0x1F308, 0x1FA90, 0x2622,  0x1F9CA, 0x1F48E,
    0x1F300, 0x1F50C, 0x1F4D0, 0x1F9EE, 0x23F1,  0x1F30B, 0x1F52D, 0x1FAE7, 0x1F97D, 0x1F9EF,
};

// Set 2, "Техника и открытия": machines, transport and the inventions that changed daily life.
constexpr char32_t technology[] = {
    0x1F682, 0x1F697, 0x2708,  0x1F680, 0x1F6F0, 0x1F681, 0x1F6A2, 0x1F6B2, 0x260E,  0x1F4FB,
    0x1F4FA, 0x1F4BB, 0x1F5A8, 0x1F4F7, 0x1F3A5, 0x231A,  0x23F0,  0x1F526, 0x1F9ED, 0x2699,
    0x1F527, 0x1F3D7, 0x1F4E1, 0x1F4BE, 0x1F4BF, 0x1F6DE, 0x1F69C, 0x2693,  0x1F4F1, 0x1F6A6,
};

// A card face: the picture on a white card with a pale-blue rim.
QImage card_face(const QImage& picture)
{
    QImage image = canvas(size, size);
    QPainter painter(&image);
    prepare(painter);
    rounded_panel(painter, QRectF(0, 0, size, size), 4, white, QColor(238, 242, 251), edge);
    draw_fitted(painter, picture, QRect(4, 4, size - 8, size - 8));
    return image;
}

// The backs: five patterns in the blues of the windows, each framed like a card.
QImage card_back(int kind)
{
    QImage image = canvas(size, size);
    QPainter painter(&image);
    prepare(painter);
    const QRectF card(0, 0, size, size);
    const QColor tops[] = {blue, deep, QColor(120, 160, 205), ink, blue};
    const QColor bottoms[] = {deep, ink, blue, deep, QColor(45, 84, 128)};
    rounded_panel(painter, card, 4, tops[kind], bottoms[kind], ink);
    QPainterPath inner;
    inner.addRoundedRect(card.adjusted(3, 3, -3, -3), 2, 2);
    painter.setClipPath(inner);
    QPen line(QColor(255, 255, 255, 110), 1);
    painter.setPen(line);
    switch (kind) {
    case 0: // lattice
        for (int d = -size; d < 2 * size; d += 5) {
            painter.drawLine(QPointF(d, 0), QPointF(d + size, size));
            painter.drawLine(QPointF(d + size, 0), QPointF(d, size));
        }
        break;
    case 1: // dots
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 255, 255, 150));
        for (int y = 5; y < size; y += 5)
            for (int x = 5 + (y / 5 % 2) * 2; x < size; x += 5)
                painter.drawEllipse(QPointF(x, y), 1.1, 1.1);
        break;
    case 2: { // a star in a ring
        painter.setPen(QPen(QColor(255, 255, 255, 170), 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(QPointF(16, 16), 10, 10);
        QPainterPath star;
        for (int i = 0; i < 10; ++i) {
            const qreal radius = i % 2 ? 3.2 : 8;
            const qreal angle = M_PI / 2 + i * M_PI / 5;
            const QPointF point(16 + radius * std::cos(angle), 16 - radius * std::sin(angle));
            i ? star.lineTo(point) : star.moveTo(point);
        }
        star.closeSubpath();
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 255, 255, 210));
        painter.drawPath(star);
        break;
    }
    case 3: // waves
        painter.setPen(QPen(QColor(255, 255, 255, 120), 1.2));
        for (int y = 2; y < size + 4; y += 5) {
            QPainterPath wave;
            wave.moveTo(0, y);
            for (int x = 0; x < size; x += 8) {
                wave.quadTo(x + 2, y - 2.5, x + 4, y);
                wave.quadTo(x + 6, y + 2.5, x + 8, y);
            }
            painter.drawPath(wave);
        }
        break;
    default: { // checks with a diamond
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 255, 255, 45));
        for (int y = 0; y < size; y += 4)
            for (int x = (y / 4 % 2) * 4; x < size; x += 8)
                painter.drawRect(x, y, 4, 4);
        QPolygonF diamond{{16, 7}, {25, 16}, {16, 25}, {7, 16}};
        painter.setBrush(QColor(255, 255, 255, 200));
        painter.drawPolygon(diamond);
        painter.setBrush(tops[kind]);
        painter.drawPolygon(QPolygonF{{16, 11}, {21, 16}, {16, 21}, {11, 16}});
        break;
    }
    }
    painter.setClipping(false);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(255, 255, 255, 200), 1));
    painter.drawRoundedRect(card.adjusted(2.5, 2.5, -2.5, -2.5), 2, 2);
    return image;
}

// A set preview: the set's emblem on a pale-blue card lying on a small stack, so it reads as a
// whole set of cards rather than one of them.
QImage preview(const QImage& emblem)
{
    QImage image = canvas(size, size);
    QPainter painter(&image);
    prepare(painter);
    for (int behind = 2; behind >= 1; --behind)
        rounded_panel(painter, QRectF(2 * behind, 2 * behind, size - 4, size - 4), 3, white, paler, edge);
    rounded_panel(painter, QRectF(0, 0, size - 4, size - 4), 3, white, pale, deep);
    draw_fitted(painter, emblem, QRect(3, 3, size - 10, size - 10));
    return image;
}

QString numbered(const char* pattern, int number)
{
    return QString::fromLatin1(pattern).arg(number, 2, 10, QLatin1Char('0'));
}

} // namespace

art::Pictures draw()
{
    art::Pictures pictures;
    int number = 0;
    std::vector<QImage> faces;
    for (const auto* set : {std::begin(cartoons), std::begin(science), std::begin(technology)}) {
        for (int i = 0; i < 30; ++i) {
            const QString text = glyph_of(set[i]);
            const QImage picture = emoji::glyph(text);
            faces.push_back(picture);
            pictures.push_back(
                {numbered("cards/face_%1.png", ++number), picture.isNull() ? QImage() : card_face(picture), {text}});
        }
    }
    for (int kind = 0; kind < 5; ++kind)
        pictures.push_back({QStringLiteral("cards/back_%1.png").arg(kind + 1), card_back(kind)});
    // Each preview shows the emblem of its set: the bear, the test tube, the rocket.
    const int emblems[3] = {0, 31, 63};
    for (int set = 0; set < 3; ++set)
        pictures.push_back({QStringLiteral("cards/set_%1.png").arg(set + 1),
                            preview(faces[emblems[set]]),
                            {pictures[emblems[set]].glyphs.first()}});
    return pictures;
}

} // namespace cards
