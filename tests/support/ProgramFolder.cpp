/*
 * Lays out a program folder on disk and hands its path to the program's own path setup. Tests then
 * write and read files by names relative to that folder.
 */
#include "tests/support/ProgramFolder.h"

#include "app/modMain.h"
#include "platform/Application.h"
#include "platform/Cp1251.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

// The path comes from dir_, which must stay declared before path_ in the class, since members are
// initialized in declaration order.
ProgramFolder::ProgramFolder(bool with_texts, const QString& name)
    : path_(name.isEmpty() ? dir_.path() : dir_.filePath(name))
{
    QDir().mkpath(path_);
    if (with_texts) {
        const QDir source(QStringLiteral(VELMORA_SOURCE_DIR "/texts"));
        QDir().mkpath(file(QStringLiteral("texts")));
        for (const QString& entry : source.entryList({QStringLiteral("*.txt")}, QDir::Files))
            QFile::copy(source.filePath(entry), file(QStringLiteral("texts/") + entry));
    }
    application::set_program_folder(path());
    modMain::build_paths(path());
}

void ProgramFolder::write(const QString& relative, const QByteArray& bytes) const
{
    const QString target = file(relative);
    QDir().mkpath(QFileInfo(target).path());
    QFile f(target);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes);
}

void ProgramFolder::write_text(const QString& relative, const QString& text) const
{
    QString crlf = text;
    // Existing CR LF pairs are reduced to LF first; otherwise their LF would be expanded again and
    // give CR CR LF.
    crlf.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    write(relative, cp1251::encode(crlf));
}

QByteArray ProgramFolder::read(const QString& relative) const
{
    QFile f(file(relative));
    // A file that cannot be opened reads the same as an empty one.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
