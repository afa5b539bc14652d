#pragma once

#include <QPointer>
#include <QString>

class Form;

// Shared routines for windows and for options.ini.
namespace modTorvish {

// The window that drag_form moves; it clears itself when that window is deleted.
extern QPointer<Form> FormToDrag;

// Unloads every loaded window, last loaded first.
void unload_all_forms();
// Lets the user move FormToDrag by dragging its background, as if by its title bar.
void drag_form();

// One value of an INI file, at most 254 characters, or the default.
QString read_ini(const QString& file, const QString& section, const QString& key, const QString& default_value);
// Writes one value, every CR and LF of it turned into a space. False when the file could not be
// written (it is then left as it was).
bool write_ini(const QString& file, const QString& section, const QString& key, const QString& value);

} // namespace modTorvish
