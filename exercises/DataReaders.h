#pragma once

#include "exercises/Outcome.h"

#include <QString>
#include <QStringList>

// The two readings of the exercise data files. They take the file's lines as the text stream gives
// them (without line ends) and return what the material steps draw from.
namespace data_readers {

// Words and names: every line trimmed of spaces; a trimmed line that begins with "//" is a comment.
// Empty lines are data.
QStringList read_data_lines(const QStringList& lines);

// Connected texts: untrimmed lines grouped into records, each line followed by CR LF. "//" at the
// very start drops a line wherever it stands; "END" in any case ends a record; an empty record
// ends the reading, and the end of the lines ends the last record.
QStringList read_records(const QStringList& lines);

// The lines of a data file, or a message that names the file when it is missing or unreadable.
Outcome<QStringList> load_data_file(const QString& path);

} // namespace data_readers
