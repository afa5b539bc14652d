/*
 * Writes the outside file, then puts a link to it at the given name; planted_ stays false if
 * either step fails.
 */
#include "tests/support/PlantedLink.h"

#include <QFile>

#include <unistd.h>

PlantedLink::PlantedLink(const QString& at, bool symbolic, const QByteArray& target_bytes)
    : target_(outside_.filePath(QStringLiteral("precious.txt")))
{
    QFile file(target_);
    if (!file.open(QIODevice::WriteOnly) || file.write(target_bytes) != target_bytes.size())
        return;
    file.close();
    // Both link calls fail on an existing name, so a file already there has to go first.
    QFile::remove(at);
    const QByteArray from = QFile::encodeName(target_);
    const QByteArray name = QFile::encodeName(at);
    planted_ =
        (symbolic ? ::symlink(from.constData(), name.constData()) : ::link(from.constData(), name.constData())) == 0;
}

QByteArray PlantedLink::target_bytes() const
{
    QFile file(target_);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
