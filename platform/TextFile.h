#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The program's file services: its data files are 8-bit text in code page 1251, so they are read
// and written here, whole or line by line, and nowhere else. Paths use '/'.
namespace fso {

bool file_exists(const QString& path);
// Replaces the destination; the copy is left writable. False when the source is missing or the
// copy cannot be written.
bool copy_file(const QString& source, const QString& destination);
// False when there is no such file or it cannot be removed.
bool delete_file(const QString& path);

// Whether a file may be written at the path: its folder exists and neither the folder nor an
// existing file is marked read-only (no write permission for its owner, whoever runs the program).
bool can_replace(const QString& path);

// The whole text of a file; nothing when it cannot be read.
std::optional<QString> read_all(const QString& path);
// Replaces the file's text; the old file stays whole when the write fails.
bool write_all(const QString& path, const QString& text);
// Rewrites a scratch file in place, without the temporary file and the sync to disk that keep a
// stored file whole: for a copy that is made afresh at every start and removed at the exit, where a
// write cut short costs nothing. A read-only file is refused, as write_all refuses it.
bool write_scratch(const QString& path, const QString& text);

// A reading stream over a whole file: ReadLine gives the text up to the next LF, a CR before it
// dropped; a lone CR stays in the line. A file that ends with a line break has no extra empty line.
class TextStream {
public:
    // Opens the file; ok() tells whether it could be read.
    explicit TextStream(const QString& path);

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
std::optional<QStringList> read_lines(const QString& path);

} // namespace fso
