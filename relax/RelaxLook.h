#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

class QLabel;

// What the settings page and the game window share in looks: their colours, their window and their
// pictures.
namespace relax_look {

constexpr int ButtonGradient = 2;
constexpr double ButtonPoints = 9.75;

// A window of the game, by its object name: white, titled "Я устал", fixed at the designed size of
// both, a close box only.
void prepare_window(QWidget* window, const char* name);
// A picture control showing a resource picture; a missing picture leaves it a flat strip of
// the fallback colour, so the layout still reads.
void show_picture(QLabel* label, const QString& resource, quint32 fallback_bgr);

} // namespace relax_look
