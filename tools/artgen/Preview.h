#pragma once

#include "Canvas.h"

// The window art with the texts that the windows lay over it, at their places, so that one look
// tells whether the texts read well on the pictures.
namespace preview {

QImage draw(const art::Pictures& pictures, const QString& idle_text);

} // namespace preview
