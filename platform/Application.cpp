#include "platform/Application.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>

#include <memory>

#include <unistd.h>

namespace {

struct State {
    QString folder;
    // The single-copy lock, taken at the first question and held until the process ends.
    std::unique_ptr<QLockFile> lock;
    QString locked_folder;
    bool previous = false;
};

State& state()
{
    static State s;
    return s;
}

// The per-user runtime folder; without one (no login session), a folder of this user's own in the
// temporary folder.
QString lock_folder()
{
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
        if (!folder.isEmpty())
            return folder;
    }
    return QDir::tempPath() + QStringLiteral("/velmora-") + QString::number(::getuid());
}

void make_private_folder(const QString& folder)
{
    if (QFileInfo(folder).isDir())
        return;
    QDir().mkpath(folder);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

} // namespace

namespace application {

QString program_folder()
{
    State& s = state();
    if (s.folder.isEmpty() && QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return s.folder;
}

void set_program_folder(const QString& folder)
{
    QString f = QDir::fromNativeSeparators(folder);
    while (f.size() > 1 && f.endsWith(u'/'))
        f.chop(1);
    state().folder = f;
}

QString instance_lock_path()
{
    // Copies in different folders share no files, so the lock is keyed on the folder.
    const QFileInfo info(program_folder());
    const QString canonical = info.canonicalFilePath().isEmpty() ? info.absoluteFilePath() : info.canonicalFilePath();
    const QByteArray hash = QCryptographicHash::hash(canonical.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
    return lock_folder() + QStringLiteral("/velmora-") + QString::fromLatin1(hash) + QStringLiteral(".lock");
}

bool previous_instance_running()
{
    State& s = state();
    const QString folder = program_folder();
    if (s.lock && s.locked_folder == folder)
        return s.previous;

    s.lock.reset();
    s.locked_folder = folder;
    s.previous = false;
    const QString path = instance_lock_path();
    make_private_folder(QFileInfo(path).path());
    auto lock = std::make_unique<QLockFile>(path);
    // A running copy holds its lock however long it runs; only a dead owner makes it stale.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0)) {
        s.lock = std::move(lock);
    } else {
        // Only a lock held by a live copy counts; a lock that cannot be made at all must not keep
        // the program from starting.
        s.previous = lock->error() == QLockFile::LockFailedError;
        s.lock = std::move(lock);
    }
    return s.previous;
}

} // namespace application
