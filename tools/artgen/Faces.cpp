#include "Faces.h"

#include "Emoji.h"

#include <QPainterPath>

namespace faces {

namespace {

using namespace emoji;
using namespace art;

// A person glyph: base, skin tone and what follows the joiner (hair, trade or gender sign).
QString person(char32_t base, char32_t tone, std::initializer_list<char32_t> tail = {})
{
    QList<char32_t> points{base, tone};
    if (tail.size() > 0) {
        points.append(zwj);
        points.append(QList<char32_t>(tail));
    }
    return QString::fromUcs4(points.constData(), points.size());
}

constexpr char32_t man = 0x1F468;
constexpr char32_t woman = 0x1F469;
constexpr char32_t old_man = 0x1F474;
constexpr char32_t old_woman = 0x1F475;
constexpr char32_t blond = 0x1F471;
constexpr char32_t bearded = 0x1F9D4;
constexpr char32_t red_hair = 0x1F9B0;
constexpr char32_t curly_hair = 0x1F9B1;
constexpr char32_t bald = 0x1F9B2;
constexpr char32_t white_hair = 0x1F9B3;

// Each face a different person: hair, skin, age, beard, headwear and trade all vary.
QStringList men()
{
    return {
        person(man, tone_light),
        person(blond, tone_medium_light, {male, vs16}),
        person(man, tone_light, {red_hair}),
        person(man, tone_medium, {curly_hair}),
        person(man, tone_medium_light, {white_hair}),
        person(man, tone_light, {bald}),
        person(bearded, tone_light, {male, vs16}),
        person(bearded, tone_medium_dark, {male, vs16}),
        person(old_man, tone_light),
        person(old_man, tone_medium),
        person(0x1F473, tone_medium, {male, vs16}),       // turban
        person(0x1F46E, tone_light, {male, vs16}),        // police officer
        person(0x1F477, tone_medium_light, {male, vs16}), // builder
        person(0x1F575, tone_light, {male, vs16}),        // detective
        person(man, tone_medium_light, {0x2695, vs16}),   // doctor
        person(man, tone_light, {0x1F393}),               // graduate
        person(man, tone_medium, {0x1F373}),              // cook
        person(man, tone_medium_light, {0x1F33E}),        // farmer
        person(man, tone_medium_dark, {0x1F527}),         // mechanic
        person(man, tone_light, {0x1F52C}),               // scientist
        person(0x1F935, tone_medium_light, {male, vs16}), // tuxedo
        person(man, tone_light, {0x2708, vs16}),          // pilot
        person(0x1F934, tone_medium_light),               // prince
        person(man, tone_dark),
        person(man, tone_medium, {0x1F4BC}), // office worker
        person(man, tone_light, {0x1F3EB}),  // teacher
    };
}

QStringList women()
{
    return {
        person(woman, tone_light),
        person(blond, tone_medium_light, {female, vs16}),
        person(woman, tone_light, {red_hair}),
        person(woman, tone_medium, {curly_hair}),
        person(woman, tone_medium_light, {white_hair}),
        person(old_woman, tone_light),
        person(old_woman, tone_medium_dark),
        person(0x1F9D5, tone_medium),                       // headscarf
        person(0x1F46E, tone_light, {female, vs16}),        // police officer
        person(0x1F477, tone_medium_light, {female, vs16}), // builder
        person(0x1F575, tone_light, {female, vs16}),        // detective
        person(woman, tone_medium_light, {0x2695, vs16}),   // doctor
        person(woman, tone_light, {0x1F393}),               // graduate
        person(woman, tone_medium, {0x1F373}),              // cook
        person(woman, tone_medium_light, {0x1F33E}),        // farmer
        person(woman, tone_light, {0x1F527}),               // mechanic
        person(woman, tone_medium_dark, {0x1F4BC}),         // office worker
        person(woman, tone_light, {0x1F52C}),               // scientist
        person(woman, tone_medium_light, {0x1F3A4}),        // singer
        person(woman, tone_light, {0x2708, vs16}),          // pilot
        person(woman, tone_medium_light, {0x1F37C}),        // feeding a baby
        person(0x1F478, tone_medium_light),                 // princess
        person(0x1F470, tone_light, {female, vs16}),        // bride
        person(woman, tone_medium_light, {0x1F3EB}),        // teacher
        person(woman, tone_dark),
        person(woman, tone_light, {0x1F4BB}),         // programmer
        person(woman, tone_medium_light, {0x1F3A8}),  // artist
        person(woman, tone_light, {0x1F692}),         // firefighter
        person(0x1F64B, tone_light, {female, vs16}),  // raising a hand
        person(0x1F481, tone_medium, {female, vs16}), // tipping a hand
    };
}

// A portrait: the bust on a quiet pale-blue backdrop with a thin frame.
QImage portrait(const QImage& bust)
{
    constexpr int size = 64;
    QImage image = canvas(size, size);
    QPainter painter(&image);
    prepare(painter);
    const QRectF frame(0, 0, size, size);
    rounded_panel(painter, frame, 6, QColor(250, 251, 254), art::pale, Qt::transparent);
    QPainterPath clip;
    clip.addRoundedRect(frame.adjusted(1, 1, -1, -1), 5, 5);
    painter.setClipPath(clip);
    draw_fitted(painter, bust, QRect(3, 4, size - 6, size - 4), Qt::AlignHCenter | Qt::AlignBottom);
    painter.setClipping(false);
    rounded_panel(painter, frame, 6, Qt::transparent, Qt::transparent, art::edge);
    return image;
}

// A glyph the font cannot draw leaves a null picture, which the caller reports.
void add(Pictures& pictures, const QString& prefix, const QStringList& glyphs)
{
    int number = 0;
    for (const QString& text : glyphs) {
        const QImage bust = glyph(text);
        pictures.push_back({QStringLiteral("faces/%1_%2.png").arg(prefix).arg(++number, 2, 10, QLatin1Char('0')),
                            bust.isNull() ? QImage() : portrait(bust),
                            {text}});
    }
}

} // namespace

art::Pictures draw()
{
    art::Pictures pictures;
    add(pictures, QStringLiteral("men"), men());
    add(pictures, QStringLiteral("women"), women());
    return pictures;
}

} // namespace faces
