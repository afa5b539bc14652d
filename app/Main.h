#pragma once

// The program's start: seeds the random generator, builds the paths, reads the settings and shows
// the loading screen, which opens the main window when it is done.
void Main();
