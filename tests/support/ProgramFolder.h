#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A program folder of a test's own: a temporary folder with a copy of the shipped texts/, set as
// the program folder with the shared paths built from it, so tests (and their single-copy locks)
// never meet. Removed when the test ends.
class ProgramFolder {
public:
    explicit ProgramFolder(bool with_texts = true);

    QString path() const { return dir_.path(); }
    QString file(const QString& relative) const { return dir_.filePath(relative); }

    // Writes raw bytes to a file of the folder, creating its subfolders.
    void write(const QString& relative, const QByteArray& bytes) const;
    // Writes text as the program's data files are stored: code page 1251 with CR LF line ends.
    void write_text(const QString& relative, const QString& text) const;
    QByteArray read(const QString& relative) const;

private:
    QTemporaryDir dir_;
};
