#pragma once

#include <QByteArray>
#include <QString>

// Whole-file writes that never leave a file half written: the file holds either all of the new
// bytes or, after a failure of any kind (no space, a file-size limit, a read-only mark), all of
// its old ones.
namespace file_write {

// Replaces the file's bytes. Where the folder may be written, the bytes go to a temporary file
// beside it (the name followed by ".velmora-save-" and sixteen lower-case hexadecimal digits), which
// takes the old file's mode, owner and group where the process may set them, is synced and renamed
// over the file. In a folder marked read-only, and for a file that nothing may be renamed over (a
// file mounted on its own), an existing file is rewritten in place instead, and holds all of its old
// bytes and its old length again when any step of the rewrite fails. A chain of links is written
// through to the file at its end, which is made when it does not exist yet. False on any failure.
bool replace(const QString& path, const QByteArray& bytes);

// Makes a new regular file of the bytes after removing whatever stands at the name (a link is
// removed, never followed; another name of a file elsewhere is dropped, and that file is left as it
// is). Refused when the folder or a file standing there is marked read-only, or when the name
// cannot be freed. False, with nothing left at the name, when the file cannot be made whole.
bool create_fresh(const QString& path, const QByteArray& bytes);

// Removes the temporary files that an interrupted replace of the file left beside it: regular
// files named exactly as replace names them, and nothing else.
void remove_leftovers(const QString& path);

} // namespace file_write
