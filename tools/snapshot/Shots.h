#pragma once

#include <QString>

// One function per set of pictures, each writing its PNG files into the given folder.
void shoot_buttons(const QString& out_dir);
void shoot_help(const QString& out_dir);
// The loading screen half-way, the main window idle at each exercise, and in the memorise phase.
void shoot_main_window(const QString& out_dir);
void shoot_relax(const QString& out_dir);
// Each exercise memorising, at recall empty and answered, and with its marked results.
void shoot_exercises(const QString& out_dir);
void shoot_options(const QString& out_dir);
