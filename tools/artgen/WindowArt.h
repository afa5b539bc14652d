#pragma once

#include "Canvas.h"

// The pictures of the windows: the main window's header, idle picture, man, clock, result marks
// and separator strip; the loading screen's background and progress-bar atlas; the logos of the
// options, help and card-game windows; the help bullet; the program icon.
namespace window_art {

art::Pictures draw();

} // namespace window_art
