#pragma once

#include <QString>

// Each set of snapshots writes PNG files of real windows, drawn offscreen, into a folder.

// The loading screen half-way, the main window idle at each exercise, and in the memorise phase.
void shoot_main_window(const QString& out_dir);
