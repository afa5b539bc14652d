#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The program's file services: its data files are 8-bit text in code page 1251, so they are read
// and written here, whole or line by line, and nowhere else. Paths use '/'.
namespace fso {

// The largest file that the readers take unless told otherwise: the word and text files. A real one
// is a few kilobytes; at this size a run's material still takes well under a second to draw.
constexpr qint64 LargestDataFile = qint64(4) * 1024 * 1024;

bool file_exists(const QString& path);
// Replaces the destination; the copy is left writable. False when the source is missing or larger
// than max_bytes, or the copy cannot be written.
bool copy_file(const QString& source, const QString& destination, qint64 max_bytes = LargestDataFile);
// False when there is no such file or it cannot be removed.
bool delete_file(const QString& path);

// Whether a file may be written at the path: its folder exists, and an existing file is not marked
// read-only (no write permission for its owner, whoever runs the program), nor the folder of a new one.
bool can_replace(const QString& path);

// The whole text of a file; nothing when it cannot be read or holds more than max_bytes.
std::optional<QString> read_all(const QString& path, qint64 max_bytes = LargestDataFile);
// Replaces the file's text completely; on any failure the old file stays byte for byte.
bool write_all(const QString& path, const QString& text);
// Makes a scratch file afresh: whatever stands at the name is removed first (a link is never
// followed) and a new file of our own is written, without the sync to disk that keeps a stored file
// whole, for a copy made at every start and removed at the exit. A read-only file is refused, as
// write_all refuses it; a write cut short leaves no file.
bool write_scratch(const QString& path, const QString& text);

// A reading stream over a whole file: ReadLine gives the text up to the next LF, a CR before it
// dropped; a lone CR stays in the line. A file that ends with a line break has no extra empty line.
class TextStream {
public:
    // Opens the file; ok() tells whether it could be read and held at most max_bytes.
    explicit TextStream(const QString& path, qint64 max_bytes = LargestDataFile);

    bool ok() const { return ok_; }
    bool at_end_of_stream() const { return position_ >= text_.size(); }
    QString read_line();
    QString read_all();

private:
    QString text_;
    qsizetype position_ = 0;
    bool ok_ = false;
};

// Every line of a file, as TextStream reads them; nothing when the file cannot be read.
std::optional<QStringList> read_lines(const QString& path, qint64 max_bytes = LargestDataFile);

} // namespace fso
