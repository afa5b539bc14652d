#pragma once

#include <QIcon>
#include <QStringList>
#include <QtGlobal>

#include <functional>

class Form;
class QWidget;

// The main window opens the other windows, and they reach back to it, without knowing each
// other's classes: each side registers itself here when the program starts.
namespace windows {

enum class Window { Options, Help, Relax };

// How the main window opens one of the other windows (loaded and shown modally).
void set_opener(Window window, std::function<void()> opener);
// Opens the window; nothing happens while no opener is registered for it.
void open(Window window);

// How the loading screen shows the main window when it is done, since it knows nothing of the main
// window's class. While the full bar waits for the hand-over, prepare (when given) builds the
// window, so that at the hand-over open has only to load and show it. While the bar fills, the
// window's pictures are decoded into the pixmap cache, one in the idle time after each step's
// repaint, where building it finds them; then the program's fonts are opened, one a step, so its
// first text costs the window nothing.
struct MainOpener {
    std::function<void()> open = {};
    std::function<void()> prepare = {};
    QStringList pictures = {};
};
void set_main_opener(MainOpener opener);
const MainOpener& main_opener();

// The main window as the other windows see it.
struct MainLink {
    Form* form = nullptr;
    std::function<void(qint32)> show_caption;
};
void set_main(MainLink link);
void clear_main();
Form* main_form();
// Returns the main window's exercise to its idle state, as after a saved change of the options.
void main_show_caption(qint32 exercise);
// The program's icon, which every other window takes from the main window.
QIcon main_icon();
// A secondary window as it opens: it takes the main window's icon and is centred on its screen, by
// its present size or, for a window whose frame counts before it is first shown, by its outer size
// in twips.
void set_up_secondary(QWidget* window);
void set_up_secondary(QWidget* window, double outer_width, double outer_height);
// Asks the main window to show itself (modeless, no owner).
void show_main();

} // namespace windows
