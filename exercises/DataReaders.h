#pragma once

#include "exercises/Outcome.h"
#include "platform/TextFile.h"

#include <QString>
#include <QStringList>

#include <limits>
#include <optional>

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

// How large a data file may be; a larger one is one that cannot be read.
struct FileLimits {
    qint64 bytes = fso::LargestDataFile;
    qsizetype lines = std::numeric_limits<qsizetype>::max();
};

// The word and text files: real ones are a few kilobytes, and the words or text drawn from a file at
// the limit still come within a moment.
constexpr FileLimits DataFileLimits{};
// The names files: every line lands in each of the nine answer lists of the recall, so the count of
// lines bounds the time the recall takes to open. A real one holds a few hundred names.
constexpr FileLimits NamesFileLimits{qint64(128) * 1024, 5000};

// The lines of a file within the limits; nothing when it is missing, unreadable or larger.
std::optional<QStringList> read_limited_lines(const QString& path, const FileLimits& limits);

// The lines of a data file, or a message that names the file when it is missing, unreadable or
// beyond its limits.
Outcome<QStringList> load_data_file(const QString& path, const FileLimits& limits = DataFileLimits);

} // namespace data_readers
