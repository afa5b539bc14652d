#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A file in a temporary folder of its own, outside every program folder, and a link to it planted
// at a name inside one, as someone who wants the program to write through it would leave it.
class PlantedLink {
public:
    // A symbolic link, or another (hard) name of the same file.
    PlantedLink(const QString& at, bool symbolic, const QByteArray& target_bytes);

    bool planted() const { return planted_; }
    // What the file outside holds now; empty when it is gone.
    QByteArray target_bytes() const;

private:
    QTemporaryDir outside_;
    QString target_;
    bool planted_ = false;
};
