/*
 * Makes the images, panels and fonts that pictures are composed from. Painting helpers draw on the
 * caller's painter, while the recolouring ones return a new image and leave their input alone.
 * Images leave here in premultiplied ARGB, the format canvas() creates.
 */
#include "Canvas.h"

#include <QFontDatabase>
#include <QLinearGradient>

#include <algorithm>
#include <cmath>

namespace art {

QImage canvas(int width, int height, const QColor& fill)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(fill);
    return image;
}

void prepare(QPainter& painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::TextAntialiasing);
}

void rounded_panel(QPainter& painter, const QRectF& rect, qreal radius, const QColor& top, const QColor& bottom,
                   const QColor& outline)
{
    // A 1-pixel pen is sharp when it runs along pixel centres.
    const QRectF r = rect.adjusted(0.5, 0.5, -0.5, -0.5);
    QLinearGradient gradient(r.topLeft(), r.bottomLeft());
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    painter.save();
    painter.setBrush(gradient);
    // A fully transparent outline means no pen at all, leaving just the gradient.
    painter.setPen(outline.alpha() == 0 ? QPen(Qt::NoPen) : QPen(outline, 1));
    painter.drawRoundedRect(r, radius, radius);
    painter.restore();
}

void draw_fitted(QPainter& painter, const QImage& picture, const QRect& box, Qt::Alignment alignment)
{
    if (picture.isNull() || box.isEmpty())
        return;
    // A 128 × 64 picture in a 24 × 24 box becomes 24 × 12, so centring puts it 6 pixels below the
    // top.
    const QImage scaled = picture.scaled(box.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    int x = box.left() + (box.width() - scaled.width()) / 2;
    int y = box.top() + (box.height() - scaled.height()) / 2;
    // QRect::right() is left + width - 1, hence the + 1: a box at 4, 24 wide, has right() 27, so a
    // 20-wide picture starts at 8.
    if (alignment & Qt::AlignLeft)
        x = box.left();
    else if (alignment & Qt::AlignRight)
        x = box.right() + 1 - scaled.width();
    if (alignment & Qt::AlignTop)
        y = box.top();
    else if (alignment & Qt::AlignBottom)
        y = box.bottom() + 1 - scaled.height();
    painter.drawImage(QPoint(x, y), scaled);
}

QImage faded(const QImage& picture, qreal opacity)
{
    QImage result = canvas(picture.width(), picture.height());
    QPainter painter(&result);
    painter.setOpacity(opacity);
    painter.drawImage(0, 0, picture);
    return result;
}

QImage duotone(const QImage& picture, const QColor& dark, const QColor& light)
{
    // Unpremultiplied pixels hold their full colour whatever their alpha, so a faint pixel is not
    // measured as a dark one.
    QImage source = picture.convertToFormat(QImage::Format_ARGB32);
    const auto luminance = [](QRgb pixel) {
        return 0.299 * qRed(pixel) + 0.587 * qGreen(pixel) + 0.114 * qBlue(pixel);
    };
    double lowest = 255, highest = 0;
    for (int y = 0; y < source.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        for (int x = 0; x < source.width(); ++x) {
            // Pixels at most about half opaque do not set the range, but they are still
            // recoloured, so their shade may fall outside it and is clamped below.
            if (qAlpha(line[x]) > 128) {
                lowest = std::min(lowest, luminance(line[x]));
                highest = std::max(highest, luminance(line[x]));
            }
        }
    }
    // The minimum of 1 avoids dividing by zero when all counted pixels share one shade; those then
    // turn dark. With shades from 50 to 200, a luminance of 125 gives t = 0.5.
    const double range = std::max(1.0, highest - lowest);
    for (int y = 0; y < source.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(source.scanLine(y));
        for (int x = 0; x < source.width(); ++x) {
            const double t = std::clamp((luminance(line[x]) - lowest) / range, 0.0, 1.0);
            const auto mix = [t](int from, int to) { return int(std::lround(from + (to - from) * t)); };
            line[x] = qRgba(mix(dark.red(), light.red()), mix(dark.green(), light.green()),
                            mix(dark.blue(), light.blue()), qAlpha(line[x]));
        }
    }
    return source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QFont tahoma(qreal pixel_size, bool bold)
{
    // Fonts are registered once, on the first call, which needs a running QGuiApplication. If the
    // regular file cannot be loaded, the family list is empty and DejaVu Sans is used.
    static const QString family = [] {
        const int regular = QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/wine/fonts/tahoma.ttf"));
        QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/wine/fonts/tahomabd.ttf"));
        const QStringList families = QFontDatabase::applicationFontFamilies(regular);
        return families.isEmpty() ? QStringLiteral("DejaVu Sans") : families.first();
    }();
    QFont font(family);
    // Qt takes whole pixel sizes here, so 13.5 becomes 14.
    font.setPixelSize(qRound(pixel_size));
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

QFont title_font(qreal pixel_size)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(qRound(pixel_size));
    font.setBold(true);
    return font;
}

} // namespace art
