#pragma once

#include "platform/GradientFill.h"

class QImage;

namespace gdi {

// Fills the rectangle that the two vertices span (right and bottom edges excluded) on an RGB32
// image, clipped to the image; the vertex at the left (or top) gives the starting colour. Vertices
// that span no area fill nothing.
void gradient_fill(QImage& image, const TriVertex& a, const TriVertex& b, GradientFillMode mode);

} // namespace gdi
