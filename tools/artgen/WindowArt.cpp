#include "WindowArt.h"

#include "Emoji.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace window_art {

namespace {

using namespace art;

// The brain of the logo, recoloured from its pink into the blues of the windows.
const QString brain_glyph = emoji::sequence({0x1F9E0});
const QString helper_glyph = emoji::sequence({0x1F481, emoji::tone_light, emoji::zwj, emoji::male, emoji::vs16});
const QString bulb_glyph = emoji::sequence({0x1F4A1});
const QString hourglass_glyph = emoji::sequence({0x23F3});

QImage brain()
{
    static const QImage blue_brain = duotone(emoji::glyph(brain_glyph), ink, QColor(150, 188, 230));
    return blue_brain;
}

// Gentle bands of the palette along the lower edge, for the header and the splash.
void waves(QPainter& painter, int width, int baseline, int height, int alpha)
{
    painter.save();
    painter.setPen(Qt::NoPen);
    for (int band = 0; band < 3; ++band) {
        QPainterPath path;
        const qreal top = baseline - height + band * height / 3.0;
        path.moveTo(0, top + 6);
        for (int x = 0; x <= width; x += 4) {
            const qreal y = top + 6 + std::sin(x / (90.0 + band * 35) + band * 1.7) * (4 + band);
            path.lineTo(x, y);
        }
        path.lineTo(width, baseline);
        path.lineTo(0, baseline);
        path.closeSubpath();
        QColor colour = band == 2 ? pale : edge;
        colour.setAlpha(alpha - band * alpha / 5);
        painter.setBrush(colour);
        painter.drawPath(path);
    }
    painter.restore();
}

// The logo mark: the brain in a pale disc.
void logo_disc(QPainter& painter, QPointF centre, qreal radius)
{
    QRadialGradient disc(centre - QPointF(radius / 3, radius / 3), radius * 1.4);
    disc.setColorAt(0, white);
    disc.setColorAt(1, pale);
    painter.save();
    painter.setBrush(disc);
    painter.setPen(QPen(edge, 1));
    painter.drawEllipse(centre, radius - 0.5, radius - 0.5);
    painter.restore();
    const int inner = qRound(radius * 1.25);
    draw_fitted(painter, brain(),
                QRect(qRound(centre.x() - inner / 2.0), qRound(centre.y() - inner / 2.0), inner, inner));
}

// The main window's header, 550 × 111: the logo on the left, then calm space for the program's
// name, the exercise title and task, and a light box for the quotation on the right.
QImage header()
{
    QImage image = canvas(550, 111, white);
    QPainter painter(&image);
    prepare(painter);
    QLinearGradient sky(0, 0, 0, 111);
    sky.setColorAt(0, white);
    sky.setColorAt(1, QColor(240, 244, 252));
    painter.fillRect(image.rect(), sky);
    waves(painter, 550, 111, 22, 60);
    logo_disc(painter, {54, 58}, 38);
    // A quiet rule between the name and the task.
    QLinearGradient rule(0, 20, 0, 92);
    rule.setColorAt(0, QColor(198, 207, 236, 0));
    rule.setColorAt(0.5, pale);
    rule.setColorAt(1, QColor(198, 207, 236, 0));
    painter.fillRect(QRect(193, 20, 1, 72), rule);
    // The quotation's box.
    rounded_panel(painter, QRectF(457, 5, 90, 102), 6, QColor(255, 255, 255, 235), QColor(246, 248, 253, 235), pale);
    return image;
}

// The idle picture, 261 × 328, under the text of the idle page: a white sheet with soft bands at
// the top and bottom and a faint mark in the lower corner, so the text on it reads easily.
QImage idle_picture()
{
    constexpr int width = 261, height = 328;
    QImage image = canvas(width, height, white);
    QPainter painter(&image);
    prepare(painter);
    const auto band = [&](int top, bool downwards) {
        QLinearGradient across(0, 0, width, 0);
        across.setColorAt(0, QColor(255, 255, 255, 0));
        across.setColorAt(0.25, pale);
        across.setColorAt(0.75, pale);
        across.setColorAt(1, QColor(255, 255, 255, 0));
        painter.fillRect(QRect(0, downwards ? top : top + 9, width, 1), across);
        QLinearGradient fade(0, top, 0, top + 10);
        fade.setColorAt(downwards ? 0 : 1, QColor(231, 236, 249));
        fade.setColorAt(downwards ? 1 : 0, QColor(255, 255, 255, 0));
        painter.save();
        painter.setOpacity(0.9);
        painter.fillRect(QRect(0, top, width, 10), fade);
        painter.restore();
        painter.fillRect(QRect(0, downwards ? top + 3 : top + 6, width, 1), across);
    };
    band(0, true);
    band(height - 10, false);
    QRadialGradient glow(QPointF(200, 262), 90);
    glow.setColorAt(0, QColor(231, 236, 249));
    glow.setColorAt(1, QColor(255, 255, 255, 0));
    painter.fillRect(QRect(100, 160, 161, 158), glow);
    QImage mark = canvas(110, 110);
    {
        QPainter inner(&mark);
        prepare(inner);
        draw_fitted(inner, brain(), mark.rect());
    }
    painter.drawImage(QPoint(146, 205), faded(mark, 0.22));
    return image;
}

// The man beside the panels, 162 × 223: a friendly helper pointing to the panel below him.
QImage man()
{
    constexpr int width = 162, height = 223;
    QImage image = canvas(width, height);
    QPainter painter(&image);
    prepare(painter);
    const QRectF frame(0, 0, width, height);
    rounded_panel(painter, frame, 10, QColor(246, 248, 253), pale, Qt::transparent);
    QPainterPath clip;
    clip.addRoundedRect(frame.adjusted(1, 1, -1, -1), 9, 9);
    painter.setClipPath(clip);
    QRadialGradient light(QPointF(81, 80), 95);
    light.setColorAt(0, QColor(255, 255, 255, 230));
    light.setColorAt(1, QColor(255, 255, 255, 0));
    painter.fillRect(image.rect(), light);
    waves(painter, width, height, 40, 45);
    const QImage helper = emoji::glyph(helper_glyph);
    draw_fitted(painter, helper, QRect(8, 66, width - 16, height - 66), Qt::AlignHCenter | Qt::AlignBottom);
    // A thought bubble with the light bulb of a good idea.
    painter.setPen(QPen(edge, 1));
    painter.setBrush(white);
    painter.drawEllipse(QPointF(120.5, 38.5), 25, 25);
    painter.drawEllipse(QPointF(98.5, 68.5), 4, 4);
    painter.drawEllipse(QPointF(91.5, 77.5), 2.5, 2.5);
    draw_fitted(painter, emoji::glyph(bulb_glyph), QRect(104, 22, 33, 33));
    painter.setClipping(false);
    rounded_panel(painter, frame, 10, Qt::transparent, Qt::transparent, edge);
    return image;
}

QImage clock()
{
    QImage image = canvas(35, 36);
    QPainter painter(&image);
    prepare(painter);
    draw_fitted(painter, emoji::glyph(hourglass_glyph), image.rect());
    return image;
}

// The result marks, 50 × 50, laid over a face: a bold stroke with a white rim and a soft shadow,
// so it reads on a light or a dark picture alike.
QImage mark(const QPainterPath& stroke, const QColor& light_colour, const QColor& dark_colour)
{
    QImage image = canvas(50, 50);
    QPainter painter(&image);
    prepare(painter);
    const auto pen = [](const QBrush& brush, qreal width) {
        return QPen(brush, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    };
    painter.setBrush(Qt::NoBrush);
    painter.setPen(pen(QColor(0, 0, 0, 60), 12));
    painter.drawPath(stroke.translated(1, 1.5));
    painter.setPen(pen(white, 11));
    painter.drawPath(stroke);
    QLinearGradient fill(0, 5, 0, 45);
    fill.setColorAt(0, light_colour);
    fill.setColorAt(1, dark_colour);
    painter.setPen(pen(fill, 6.5));
    painter.drawPath(stroke);
    return image;
}

QImage tick()
{
    QPainterPath stroke;
    stroke.moveTo(10, 26);
    stroke.lineTo(20.5, 36.5);
    stroke.lineTo(40, 12);
    return mark(stroke, QColor(70, 200, 80), QColor(20, 140, 40));
}

QImage cross()
{
    QPainterPath stroke;
    stroke.moveTo(13, 13);
    stroke.lineTo(37, 37);
    stroke.moveTo(37, 13);
    stroke.lineTo(13, 37);
    return mark(stroke, QColor(235, 75, 65), QColor(175, 25, 25));
}

// The separator strip across the windows, 662 × 1: deep blue fading into the pale blue.
QImage strip()
{
    QImage image = canvas(662, 1, white);
    QPainter painter(&image);
    QLinearGradient line(0, 0, 662, 0);
    line.setColorAt(0, blue);
    line.setColorAt(0.45, edge);
    line.setColorAt(1, pale);
    painter.fillRect(image.rect(), line);
    return image;
}

// The loading screen, 500 × 300: a blue band with the program's name over a white field that stays
// plain where the author line, the caption, the percentage and the bar lie.
QImage splash()
{
    constexpr int width = 500, height = 300;
    QImage image = canvas(width, height, white);
    QPainter painter(&image);
    prepare(painter);
    QLinearGradient band(0, 0, width, 100);
    band.setColorAt(0, deep);
    band.setColorAt(1, blue);
    painter.fillRect(QRect(0, 0, width, 100), band);
    // Soft light circles in the band.
    painter.setPen(Qt::NoPen);
    for (const auto& [x, y, r, a] : std::initializer_list<std::array<int, 4>>{
             {430, 20, 70, 22}, {360, 95, 45, 16}, {490, 90, 40, 18}, {250, -10, 30, 12}}) {
        painter.setBrush(QColor(255, 255, 255, a));
        painter.drawEllipse(QPoint(x, y), r, r);
    }
    painter.fillRect(QRect(0, 100, width, 1), edge);
    painter.fillRect(QRect(0, 101, width, 3), QColor(231, 236, 249));
    logo_disc(painter, {72, 50}, 36);
    painter.setPen(white);
    painter.setFont(title_font(40));
    painter.drawText(QRect(126, 10, 300, 56), Qt::AlignLeft | Qt::AlignBottom, QStringLiteral("Velmora"));
    painter.setPen(QColor(222, 229, 246));
    painter.setFont(tahoma(15, false));
    painter.drawText(QRect(130, 64, 300, 24), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("тренажер памяти"));
    // A quiet foot.
    QLinearGradient foot(0, 270, 0, height);
    foot.setColorAt(0, QColor(255, 255, 255, 0));
    foot.setColorAt(1, QColor(231, 236, 249));
    painter.fillRect(QRect(0, 270, width, 30), foot);
    painter.fillRect(QRect(0, height - 4, width, 1), pale);
    painter.setPen(QPen(deep, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(0.5, 0.5, width - 1, height - 1));
    return image;
}

// The progress bar's atlas, 36 × 19: the empty bar (left end 0..3, a middle that may be stretched
// 4..13, right end 14..18) and one filled block at 23, 5, 8 × 12.
QImage progress_atlas()
{
    QImage image = canvas(36, 19, white);
    QPainter painter(&image);
    prepare(painter);
    // The empty bar: one rounded trough over the first 19 columns, whose middle columns are all
    // alike so they stretch cleanly.
    QLinearGradient trough(0, 3, 0, 17);
    trough.setColorAt(0, QColor(231, 236, 249));
    trough.setColorAt(0.5, white);
    trough.setColorAt(1, QColor(238, 242, 251));
    painter.setBrush(trough);
    painter.setPen(QPen(edge, 1));
    painter.drawRoundedRect(QRectF(0.5, 2.5, 18, 15), 3, 3);
    // The block: a small rounded bar in the blues, lit from above.
    painter.setClipRect(QRect(23, 5, 8, 12));
    QLinearGradient block(0, 5, 0, 17);
    block.setColorAt(0, QColor(120, 166, 212));
    block.setColorAt(1, deep);
    painter.setBrush(block);
    painter.setPen(Qt::NoPen);
    painter.drawRoundedRect(QRectF(23, 5, 8, 12), 1.5, 1.5);
    painter.fillRect(QRectF(24, 6, 6, 1), QColor(255, 255, 255, 90));
    return image;
}

// The window logos: a tile in the blues with a white sign.
QImage tile(int width, int height)
{
    QImage image = canvas(width, height);
    QPainter painter(&image);
    prepare(painter);
    QLinearGradient face(0, 0, 0, height);
    face.setColorAt(0, QColor(120, 166, 212));
    face.setColorAt(1, deep);
    painter.setBrush(face);
    painter.setPen(QPen(ink, 1));
    const qreal radius = std::min(width, height) / 5.0;
    painter.drawRoundedRect(QRectF(0.5, 0.5, width - 1, height - 1), radius, radius);
    painter.setPen(QPen(QColor(255, 255, 255, 70), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(1.5, 1.5, width - 3, height - 3), radius - 1, radius - 1);
    return image;
}

QImage options_logo()
{
    QImage image = tile(40, 40);
    QPainter painter(&image);
    prepare(painter);
    // A gear of eight teeth.
    const QPointF centre(20, 20);
    QPainterPath gear;
    constexpr int teeth = 8;
    for (int i = 0; i < teeth * 4; ++i) {
        const qreal angle = i * M_PI * 2 / (teeth * 4);
        const qreal radius = (i % 4 == 0 || i % 4 == 1) ? 13.5 : 10.5;
        const QPointF point = centre + QPointF(radius * std::cos(angle), radius * std::sin(angle));
        i ? gear.lineTo(point) : gear.moveTo(point);
    }
    gear.closeSubpath();
    gear.addEllipse(centre, 4.5, 4.5);
    gear.setFillRule(Qt::OddEvenFill);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 50));
    painter.drawPath(gear.translated(0.6, 1));
    painter.setBrush(white);
    painter.drawPath(gear);
    return image;
}

QImage help_logo()
{
    QImage image = tile(35, 35);
    QPainter painter(&image);
    prepare(painter);
    painter.setFont(title_font(25));
    painter.setPen(QColor(0, 0, 0, 50));
    painter.drawText(QRect(1, 2, 35, 35), Qt::AlignCenter, QStringLiteral("?"));
    painter.setPen(white);
    painter.drawText(QRect(0, 1, 35, 35), Qt::AlignCenter, QStringLiteral("?"));
    return image;
}

QImage relax_logo()
{
    QImage image = tile(37, 38);
    QPainter painter(&image);
    prepare(painter);
    const auto card = [&](qreal angle, qreal shift, const QColor& sign) {
        painter.save();
        painter.translate(18.5 + shift, 20);
        painter.rotate(angle);
        const QRectF r(-8, -11, 16, 22);
        painter.setPen(QPen(QColor(0, 0, 0, 45), 1));
        painter.setBrush(white);
        painter.drawRoundedRect(r.translated(0.5, 0.8), 2.5, 2.5);
        painter.setPen(QPen(pale, 1));
        painter.drawRoundedRect(r, 2.5, 2.5);
        // A heart on the card.
        QPainterPath heart;
        heart.moveTo(0, 5);
        heart.cubicTo(-7, 0, -4, -6, 0, -2.5);
        heart.cubicTo(4, -6, 7, 0, 0, 5);
        painter.setPen(Qt::NoPen);
        painter.setBrush(sign);
        painter.drawPath(heart);
        painter.restore();
    };
    card(-18, -4, blue);
    card(12, 4, QColor(215, 55, 60));
    return image;
}

QImage bullet()
{
    QImage image = canvas(22, 12);
    QPainter painter(&image);
    prepare(painter);
    painter.setPen(Qt::NoPen);
    painter.setBrush(pale);
    painter.drawEllipse(QPointF(3, 6), 1.3, 1.3);
    painter.setBrush(edge);
    painter.drawEllipse(QPointF(7.5, 6), 1.6, 1.6);
    QLinearGradient ball(0, 1, 0, 11);
    ball.setColorAt(0, QColor(120, 166, 212));
    ball.setColorAt(1, deep);
    painter.setBrush(ball);
    painter.drawEllipse(QPointF(15, 6), 5, 5);
    painter.setPen(QPen(white, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(QPolygonF{{13.6, 3.6}, {16.2, 6}, {13.6, 8.4}});
    return image;
}

// The program icon: a light brain on a blue tile, so it reads on any taskbar.
QImage icon(int size)
{
    static const QImage light_brain = duotone(emoji::glyph(brain_glyph), QColor(150, 188, 230), white);
    QImage image = tile(size, size);
    QPainter painter(&image);
    prepare(painter);
    const int inset = size <= 16 ? 2 : size / 8;
    draw_fitted(painter, light_brain, image.rect().adjusted(inset, inset, -inset, -inset));
    return image;
}

} // namespace

art::Pictures draw()
{
    return {
        {QStringLiteral("main/header.png"), header(), {brain_glyph}},
        {QStringLiteral("main/begin.png"), idle_picture(), {brain_glyph}},
        {QStringLiteral("main/man.png"), man(), {helper_glyph, bulb_glyph}},
        {QStringLiteral("main/clock.png"), clock(), {hourglass_glyph}},
        {QStringLiteral("main/yes.png"), tick()},
        {QStringLiteral("main/no.png"), cross()},
        {QStringLiteral("main/strip.png"), strip()},
        {QStringLiteral("splash/background.png"), splash(), {brain_glyph}},
        {QStringLiteral("splash/progress.png"), progress_atlas()},
        {QStringLiteral("options/logo.png"), options_logo()},
        {QStringLiteral("help/logo.png"), help_logo()},
        {QStringLiteral("help/bullet.png"), bullet()},
        {QStringLiteral("relax/logo.png"), relax_logo()},
        {QStringLiteral("app/icon.png"), icon(48), {brain_glyph}},
        {QStringLiteral("app/icon_32.png"), icon(32), {brain_glyph}},
        {QStringLiteral("app/icon_16.png"), icon(16), {brain_glyph}},
    };
}

} // namespace window_art
