#pragma once

#include <QIcon>
#include <QtGlobal>

#include <functional>

class Form;

// The main window opens the other windows, and they reach back to it, without knowing each
// other's classes: each side registers itself here when the program starts.
namespace windows {

enum class Window { Options, Help, Relax };

// How the main window opens one of the other windows (loaded and shown modally).
void set_opener(Window window, std::function<void()> opener);
// Opens the window; nothing happens while no opener is registered for it.
void open(Window window);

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
// Asks the main window to show itself (modeless, no owner).
void show_main();

} // namespace windows
