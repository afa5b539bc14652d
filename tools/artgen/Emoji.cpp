/*
 * Turns emoji text into cropped images, drawing each on a roomy canvas and cutting out the visible
 * part. The font family found by load_font is shared with glyph, so load_font must succeed first:
 * glyph caches every result by text, and one made earlier would stay.
 */
#include "Emoji.h"

#include "Canvas.h"

#include <QFontDatabase>
#include <QHash>

namespace emoji {

namespace {

QString family;

// The size of the font's bitmaps: drawing at it avoids resampling before our own scaling.
constexpr int native_pixels = 109;

QRect visible_area(const QImage& image)
{
    // The bounds start inverted, so a right edge still at -1 means that no pixel had alpha above
    // 8. The row cast below needs 32-bit pixels.
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) > 8) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

} // namespace

bool load_font()
{
    // A failed load gives an id with no families, which leads to false and leaves the family
    // unset.
    const int id =
        QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf"));
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty())
        return false;
    family = families.first();
    return true;
}

QString sequence(std::initializer_list<char32_t> code_points)
{
    return QString::fromUcs4(code_points.begin(), qsizetype(code_points.size()));
}

QImage glyph(const QString& text)
{
    static QHash<QString, QImage> cache;
    if (const auto found = cache.constFind(text); found != cache.constEnd())
        return *found;

    QImage image = art::canvas(3 * native_pixels, 2 * native_pixels);
    {
        QPainter painter(&image);
        QFont font(family);
        font.setPixelSize(native_pixels);
        painter.setFont(font);
        painter.drawText(image.rect(), Qt::AlignCenter, text);
    }
    const QRect area = visible_area(image);
    // The null test matters because QImage::copy with a null rectangle would copy the whole
    // canvas. The width limit below is 152.6 pixels, so 152 passes and 153 is refused.
    QImage result = area.isNull() ? QImage() : image.copy(area);
    // A sequence the font does not join shows as several glyphs side by side: refuse it.
    if (!result.isNull() && result.width() > native_pixels * 1.4)
        result = QImage();
    // Null results are stored too, so a refused sequence is not drawn again.
    cache.insert(text, result);
    return result;
}

} // namespace emoji
