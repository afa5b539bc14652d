#pragma once

#include <QPointer>

class Form;

// The shared routines of modTorvish that work on windows, built with the windows.
namespace modTorvish {

// The window that drag_form moves; it clears itself when that window is deleted.
extern QPointer<Form> FormToDrag;

// Unloads every loaded window, last loaded first.
void unload_all_forms();
// Lets the user move FormToDrag by dragging its background, as if by its title bar.
void drag_form();

} // namespace modTorvish
