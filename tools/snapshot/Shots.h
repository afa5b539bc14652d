#pragma once

#include <QString>

// One function per set of pictures, each writing its PNG files into the given folder.
void shoot_buttons(const QString& out_dir);
void shoot_help(const QString& out_dir);
void shoot_options(const QString& out_dir);
