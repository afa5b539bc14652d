#pragma once

#include <QString>

// INI files with the Windows profile semantics: sections and keys matched without regard to case,
// values trimmed and unquoted on reading, the other lines of the file kept as they stand on
// writing, code page 1251, CR LF. A write replaces the file atomically.
namespace profile {

// The value of the key, cut to buffer_size - 1 characters, or the default when the file, the
// section or the key is missing.
QString get_string(const QString& file, const QString& section, const QString& key, const QString& default_value,
                   int buffer_size);

// Writes the value as given, adding the key, the section or the file as needed. False when the
// file cannot be written; the old file then stays as it was.
bool write_string(const QString& file, const QString& section, const QString& key, const QString& value);

} // namespace profile
