#pragma once

#include "Canvas.h"

// The card game's pictures, 32 × 32: 90 faces in three themed sets, 5 backs and 3 set previews.
namespace cards {

art::Pictures draw();

} // namespace cards
