#include "platform/Application.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct State {
    QString folder;
    QString lock_root;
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

// /tmp is shared with every local user, so a lock folder there is taken only when it is this
// user's own, closed to everybody else, and not a link: anyone else could plant a lock in a folder
// of theirs that keeps the program from starting, or remove ours. Copies of one user must still
// meet in one folder, so when the first name is taken by something else they all try the same few
// names after it, in the same order.
constexpr int LockFolderNames = 8;

bool is_private_folder(const QByteArray& path)
{
    struct stat info {};
    return ::lstat(path.constData(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() &&
           (info.st_mode & 07777) == 0700;
}

// True when the folder is, or has just been made, a private folder of this user's.
bool take_private_folder(const QString& folder)
{
    const QByteArray path = QFile::encodeName(folder);
    if (::mkdir(path.constData(), 0700) == 0) {
        // The umask may have left the new folder narrower than 0700, which would shut us out.
        const int fd = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd >= 0) {
            ::fchmod(fd, 0700);
            ::close(fd);
        }
    }
    return is_private_folder(path);
}

// Every copy of one user must find the same lock, however it was started: from a desktop session,
// from su or cron, or by a launcher that clears or changes the environment. So the lock folders lie
// in /tmp itself, which every process sees at the same path: not in the temporary folder that
// TMPDIR names, nor in the runtime folder of a login session, which a copy from su or cron may not
// know of and which goes with the user's last session while a copy may still run.
QString lock_root()
{
    const QString& root = state().lock_root;
    return root.isEmpty() ? QStringLiteral("/tmp") : root;
}

// The first of the user's lock folder names that is, or can be made, a private folder of this
// user's; empty when another user holds every one.
QString lock_folder()
{
    const QString first = lock_root() + QStringLiteral("/velmora-") + QString::number(::getuid());
    for (int n = 0; n < LockFolderNames; ++n) {
        QString folder = n == 0 ? first : first + u'-' + QString::number(n);
        if (take_private_folder(folder))
            return folder;
    }
    return {};
}

// Every path to one folder (a link, a bind mount, the folder renamed) names one folder on disk, so
// the key is the folder's device and inode rather than any of its paths. A deleted folder's inode
// can come back with a new folder, so its time of birth is part of the key where the file system
// keeps one.
QString folder_key(const QString& folder)
{
    struct statx info {};
    if (::statx(AT_FDCWD, QFile::encodeName(folder).constData(), 0, STATX_INO | STATX_BTIME, &info) == 0) {
        QString key = QStringLiteral("%1.%2-%3").arg(info.stx_dev_major).arg(info.stx_dev_minor).arg(info.stx_ino);
        if (info.stx_mask & STATX_BTIME)
            key += QStringLiteral("-%1.%2").arg(info.stx_btime.tv_sec).arg(info.stx_btime.tv_nsec);
        return key;
    }
    const QByteArray path = QFileInfo(folder).absoluteFilePath().toUtf8();
    return QString::fromLatin1(QCryptographicHash::hash(path, QCryptographicHash::Sha256).toHex().left(16));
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

void set_lock_root(const QString& folder)
{
    State& s = state();
    s.lock.reset();
    s.lock_root = folder;
}

QString instance_lock_path()
{
    // Copies in different folders share no files, so the lock is keyed on the folder.
    const QString folder = lock_folder();
    if (folder.isEmpty())
        return {};
    return folder + QStringLiteral("/velmora-") + folder_key(program_folder()) + QStringLiteral(".lock");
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
    // Without a private place for the lock there is no lock, and that must not keep the program
    // from starting.
    if (path.isEmpty())
        return false;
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
