/*
 * Writes a two-colour gradient straight into an image's 32-bit pixels. The vertices are sorted
 * into edges and a starting colour, the rectangle is clipped, and gradient_rgb() then gives one
 * colour per column or row.
 */
#include "platform/GradientPaint.h"

#include <QImage>

#include <algorithm>

namespace gdi {

void gradient_fill(QImage& image, const TriVertex& a, const TriVertex& b, GradientFillMode mode)
{
    const qint32 left = std::min(a.x, b.x);
    const qint32 right = std::max(a.x, b.x);
    const qint32 top = std::min(a.y, b.y);
    const qint32 bottom = std::max(a.y, b.y);
    if (left == right || top == bottom || image.isNull())
        return;
    Q_ASSERT(image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32);

    const bool horizontal = mode == GradientFillMode::RectH;
    const TriVertex& start = horizontal ? (a.x <= b.x ? a : b) : (a.y <= b.y ? a : b);
    // start refers to a or b itself, so comparing addresses picks the other vertex even when their
    // values match.
    const TriVertex& end = &start == &a ? b : a;

    const qint32 x0 = std::max(left, 0);
    const qint32 x1 = std::min(right, qint32(image.width()));
    const qint32 y0 = std::max(top, 0);
    const qint32 y1 = std::min(bottom, qint32(image.height()));
    if (x0 >= x1 || y0 >= y1)
        return;

    // Positions count from the unclipped edge, so clipping does not squeeze the gradient: with
    // left -10 and right 90, column 0 takes position 10 of 100. Rows of a horizontal gradient are
    // identical, so one is computed and copied.
    if (horizontal) {
        auto* first = reinterpret_cast<quint32*>(image.scanLine(y0));
        for (qint32 x = x0; x < x1; ++x)
            first[x] = gradient_rgb(start, end, right - left, x - left);
        for (qint32 y = y0 + 1; y < y1; ++y)
            std::copy(first + x0, first + x1, reinterpret_cast<quint32*>(image.scanLine(y)) + x0);
    } else {
        for (qint32 y = y0; y < y1; ++y) {
            auto* line = reinterpret_cast<quint32*>(image.scanLine(y));
            std::fill(line + x0, line + x1, gradient_rgb(start, end, bottom - top, y - top));
        }
    }
}

} // namespace gdi
