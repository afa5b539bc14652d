#include "platform/FileWrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A temporary file is named "<file>.velmora-" and six letters or digits, a name no user gives a
// copy of their own ("options.ini.backup" has six letters too), so the start can remove leftovers
// of a save cut short without touching anything else.
constexpr char TemporaryMarker[] = ".velmora-";
constexpr int TemporaryTagLength = 6;
constexpr int TemporaryNameAttempts = 100;
constexpr mode_t NewFileMode = 0666; // narrowed by the umask

// A file or folder whose owner may not write it is read-only for the program, whoever runs it.
bool marked_writable(const struct stat& st)
{
    return (st.st_mode & S_IWUSR) != 0;
}

// The file descriptor of one open file, closed when it goes out of scope unless closed before.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }

    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    // Closing can report a write that failed late (on network file systems), so its result counts.
    bool close()
    {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

// Writes the bytes at the offset and gives how many reached the file: all of them, or fewer when a
// write failed or stopped short (no space, a file-size limit).
qsizetype write_at(int fd, qint64 offset, QByteArrayView bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::pwrite(fd, bytes.data() + done, size_t(bytes.size() - done), off_t(offset + done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += qsizetype(n);
    }
    return done;
}

bool read_whole(int fd, qint64 size, QByteArray& bytes)
{
    bytes.resize(qsizetype(size));
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::pread(fd, bytes.data() + done, size_t(bytes.size() - done), off_t(done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += qsizetype(n);
    }
    return true;
}

QString temporary_name(const QString& path)
{
    static constexpr char Letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString name = path + QLatin1StringView(TemporaryMarker);
    for (int i = 0; i < TemporaryTagLength; ++i)
        name += QLatin1Char(Letters[QRandomGenerator::global()->bounded(int(sizeof Letters) - 1)]);
    return name;
}

enum class Replaced { Done, Failed, FolderRefused };

// The new bytes in a temporary file renamed over the old one: a reader sees the old file or the new
// one, never a mixture, and a failure leaves the old file untouched.
Replaced replace_through_temporary(const QString& path, const struct stat* old, const QByteArray& bytes)
{
    QByteArray temporary;
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < TemporaryNameAttempts; ++attempt) {
        temporary = QFile::encodeName(temporary_name(path));
        fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, NewFileMode);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0)
        return errno == EACCES || errno == EPERM || errno == EROFS ? Replaced::FolderRefused : Replaced::Failed;
    Descriptor file(fd);

    bool ok = write_at(fd, 0, bytes) == bytes.size();
    if (ok && old) {
        // A save by another user (root, say) must not take the file away from its owner. Either id
        // may be refused to this process; the file is then as the process may make it.
        const bool owner_kept =
            ::fchown(fd, old->st_uid, old->st_gid) == 0 || ::fchown(fd, uid_t(-1), old->st_gid) == 0;
        Q_UNUSED(owner_kept)
        ok = ::fchmod(fd, old->st_mode & 07777) == 0;
    }
    ok = ok && ::fsync(fd) == 0;
    ok = file.close() && ok;
    ok = ok && ::rename(temporary.constData(), QFile::encodeName(path).constData()) == 0;
    if (!ok) {
        ::unlink(temporary.constData());
        return Replaced::Failed;
    }
    // The rename itself lasts only once the folder is on disk; a folder that cannot be synced has
    // still been renamed in, so this is not a failure.
    const Descriptor folder(
        ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.valid())
        ::fsync(folder.get());
    return Replaced::Done;
}

// The new bytes written over the old ones in the existing file, for a folder where no temporary file
// can be made. What a failed write changed is written back and the file cut to its old length.
bool rewrite_in_place(const QString& path, const QByteArray& bytes)
{
    Descriptor file(::open(QFile::encodeName(path).constData(), O_RDWR | O_NOFOLLOW | O_CLOEXEC));
    struct stat st {};
    if (!file.valid() || ::fstat(file.get(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    QByteArray old;
    if (!read_whole(file.get(), st.st_size, old))
        return false;

    const qsizetype written = write_at(file.get(), 0, bytes);
    bool ok = written == bytes.size() && ::ftruncate(file.get(), off_t(bytes.size())) == 0 && ::fsync(file.get()) == 0;
    if (!ok) {
        // The old bytes fit the space they had, so putting them back needs no more room.
        write_at(file.get(), 0, QByteArrayView(old).first(std::min(written, old.size())));
        if (::ftruncate(file.get(), off_t(old.size())) == 0)
            ::fsync(file.get());
        file.close();
        return false;
    }
    return file.close();
}

} // namespace

namespace file_write {

bool replace(const QString& path, const QByteArray& bytes)
{
    QString target = path;
    struct stat link {};
    if (::lstat(QFile::encodeName(path).constData(), &link) == 0 && S_ISLNK(link.st_mode)) {
        target = QFileInfo(path).symLinkTarget();
        if (target.isEmpty())
            return false;
    }
    const QByteArray native = QFile::encodeName(target);
    struct stat old {};
    const bool exists = ::stat(native.constData(), &old) == 0;
    if (exists && (!S_ISREG(old.st_mode) || !marked_writable(old)))
        return false;
    struct stat folder {};
    if (::stat(QFile::encodeName(QFileInfo(target).absolutePath()).constData(), &folder) != 0 ||
        !S_ISDIR(folder.st_mode))
        return false;

    if (marked_writable(folder)) {
        const Replaced replaced = replace_through_temporary(target, exists ? &old : nullptr, bytes);
        if (replaced != Replaced::FolderRefused)
            return replaced == Replaced::Done;
    }
    return exists && rewrite_in_place(target, bytes);
}

bool create_fresh(const QString& path, const QByteArray& bytes)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat folder {};
    if (::stat(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), &folder) != 0 ||
        !S_ISDIR(folder.st_mode) || !marked_writable(folder))
        return false;
    struct stat standing {};
    if (::lstat(native.constData(), &standing) == 0) {
        if (S_ISREG(standing.st_mode) && !marked_writable(standing))
            return false;
        // Whatever fails to go (a folder, say) makes the exclusive creation below fail.
        ::unlink(native.constData());
    }

    Descriptor file(::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, NewFileMode));
    if (!file.valid())
        return false;
    const bool ok = write_at(file.get(), 0, bytes) == bytes.size();
    if (!file.close() || !ok) {
        ::unlink(native.constData());
        return false;
    }
    return true;
}

void remove_leftovers(const QString& path)
{
    const QFileInfo info(path);
    const QString prefix = info.fileName() + QLatin1StringView(TemporaryMarker);
    const QRegularExpression pattern(
        QStringLiteral("^%1[A-Za-z0-9]{%2}$").arg(QRegularExpression::escape(prefix)).arg(TemporaryTagLength));
    const QDir folder = info.absoluteDir();
    for (const QString& name : folder.entryList({prefix + u'*'}, QDir::Files | QDir::Hidden | QDir::System)) {
        if (!pattern.match(name).hasMatch())
            continue;
        const QByteArray native = QFile::encodeName(folder.filePath(name));
        struct stat st {};
        if (::lstat(native.constData(), &st) == 0 && S_ISREG(st.st_mode))
            ::unlink(native.constData());
    }
}

} // namespace file_write
