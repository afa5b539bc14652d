#pragma once

#include <QString>

// Shared routines for options.ini; those for windows are in app/modTorvishForms.h.
namespace modTorvish {

// One value of an INI file, at most 254 characters, or the default.
QString read_ini(const QString& file, const QString& section, const QString& key, const QString& default_value);
// Writes one value, every CR and LF of it turned into a space. False when the file could not be
// written (it is then left as it was).
bool write_ini(const QString& file, const QString& section, const QString& key, const QString& value);

} // namespace modTorvish
