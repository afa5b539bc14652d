#pragma once

#include "Canvas.h"

// All pictures side by side, grouped by folder, at the given magnification, on a grey ground so
// that white edges and transparency show.
namespace contact_sheet {

QImage draw(const art::Pictures& pictures, int zoom);

} // namespace contact_sheet
