#pragma once

#include <QString>

// INI files with the Windows profile semantics: sections and keys matched without regard to case,
// values trimmed and unquoted on reading, the other lines of the file kept as they stand on
// writing, code page 1251, CR LF. A leading UTF-8 byte-order mark is passed over on reading and kept
// on writing. A write replaces the file completely or not at all.
namespace profile {

// The largest settings file that is read or rewritten. A real one is a few hundred bytes; every read
// and write takes the whole file, and at this size a save of the twelve settings stays well under a
// second. A larger file reads as missing and is never rewritten, and no write makes a file larger.
constexpr qint64 LargestFile = qint64(1024) * 1024;

// The value of the key, cut to buffer_size - 1 characters, or the default when the file, the
// section or the key is missing.
QString get_string(const QString& file, const QString& section, const QString& key, const QString& default_value,
                   int buffer_size);

// Writes the value as given, adding the key, the section or the file as needed. False when the
// file cannot be written, or would grow past LargestFile; the old file then stays as it was.
bool write_string(const QString& file, const QString& section, const QString& key, const QString& value);

// Whether the file is refused for its size alone.
bool is_too_large(const QString& file);

} // namespace profile
