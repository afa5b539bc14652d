#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A program folder of a test's own: a temporary folder with a copy of the shipped texts/, set as
// the program folder with the shared paths built from it, so tests (and their single-copy locks)
// never meet. Given a name, the program folder is a folder of that name inside the temporary one, so
// its path can hold what a user's may ("%1", spaces). Removed when the test ends.
class ProgramFolder {
public:
    explicit ProgramFolder(bool with_texts = true, const QString& name = {});

    QString path() const { return path_; }
    QString file(const QString& relative) const { return path_ + QLatin1Char('/') + relative; }

    // Writes raw bytes to a file of the folder, creating its subfolders.
    void write(const QString& relative, const QByteArray& bytes) const;
    // Writes text as the program's data files are stored: code page 1251 with CR LF line ends.
    void write_text(const QString& relative, const QString& text) const;
    QByteArray read(const QString& relative) const;

private:
    QTemporaryDir dir_;
    QString path_;
};
