#pragma once

#include "Canvas.h"

// The 26 men's and 30 women's faces of the faces exercise, 64 × 64.
namespace faces {

art::Pictures draw();

} // namespace faces
