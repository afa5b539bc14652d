#include "platform/FileWrite.h"

#include "platform/Descriptor.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A temporary file is named "<file>.velmora-save-" and sixteen lower-case hexadecimal digits, a
// name nobody gives a copy of their own ("options.ini.velmora-backup", "options.ini.velmora-old123"
// are the kind a user picks), so the start can remove leftovers of a save cut short without touching
// anything else.
constexpr char TemporaryMarker[] = ".velmora-save-";
constexpr int TemporaryTagLength = 16;
constexpr int TemporaryNameAttempts = 100;
constexpr mode_t NewFileMode = 0666; // narrowed by the umask
// As many links as the kernel follows in one path before it gives up on a loop.
constexpr int LinksFollowed = 40;

// A file or folder whose owner may not write it is read-only for the program, whoever runs it.
bool marked_writable(const struct stat& st)
{
    return (st.st_mode & S_IWUSR) != 0;
}

// The folder part of a file name, left as written: ".." after a linked folder means what the kernel
// makes of it, which tidying the text would change.
QByteArray folder_of(const QByteArray& name)
{
    const qsizetype slash = name.lastIndexOf('/');
    if (slash < 0)
        return QByteArrayLiteral(".");
    return slash == 0 ? QByteArrayLiteral("/") : name.first(slash);
}

// The name that a chain of symbolic links starting at the name ends at: the name itself when it is
// no link, and the name the last link gives when nothing stands there yet. Nothing for a chain that
// never ends or a link that cannot be read.
std::optional<QByteArray> end_of_links(QByteArray name)
{
    for (int followed = 0; followed <= LinksFollowed; ++followed) {
        struct stat st {};
        if (::lstat(name.constData(), &st) != 0)
            return errno == ENOENT ? std::optional(name) : std::nullopt;
        if (!S_ISLNK(st.st_mode))
            return name;
        QByteArray target(PATH_MAX, Qt::Uninitialized);
        const ssize_t n = ::readlink(name.constData(), target.data(), size_t(target.size()));
        if (n <= 0 || n >= target.size())
            return std::nullopt;
        target.truncate(qsizetype(n));
        // A relative link names a file beside the link itself.
        name = target.startsWith('/') ? target : folder_of(name) + '/' + target;
    }
    return std::nullopt;
}

QByteArray temporary_name(const QByteArray& file)
{
    const QByteArray tag = QByteArray::number(QRandomGenerator::global()->generate64(), 16);
    return file + TemporaryMarker + QByteArray(TemporaryTagLength - tag.size(), '0') + tag;
}

enum class Replaced { Done, Failed, FolderRefused, RenameRefused };

// The new bytes in a temporary file renamed over the old one: a reader sees the old file or the new
// one, never a mixture, and a failure leaves the old file untouched.
Replaced replace_through_temporary(const QByteArray& file, const QByteArray& folder, const struct stat* old,
                                   const QByteArray& bytes)
{
    QByteArray temporary;
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < TemporaryNameAttempts; ++attempt) {
        temporary = temporary_name(file);
        fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, NewFileMode);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0)
        return errno == EACCES || errno == EPERM || errno == EROFS ? Replaced::FolderRefused : Replaced::Failed;
    Descriptor written(fd);

    bool ok = written.write_at(0, bytes) == bytes.size();
    if (ok && old) {
        // A save by another user (root, say) must not take the file away from its owner. Either id
        // may be refused to this process; the file is then as the process may make it.
        const bool owner_kept =
            ::fchown(fd, old->st_uid, old->st_gid) == 0 || ::fchown(fd, uid_t(-1), old->st_gid) == 0;
        Q_UNUSED(owner_kept)
        ok = ::fchmod(fd, old->st_mode & 07777) == 0;
    }
    ok = ok && ::fsync(fd) == 0;
    ok = written.close() && ok;
    if (ok && ::rename(temporary.constData(), file.constData()) == 0) {
        // The rename itself lasts only once the folder is on disk; a folder that cannot be synced
        // has still been renamed in, so this is not a failure.
        const Descriptor renamed_in(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (renamed_in.valid())
            ::fsync(renamed_in.get());
        return Replaced::Done;
    }
    const int rename_error = ok ? errno : 0;
    ::unlink(temporary.constData());
    // A file that nothing may be renamed over although its folder may be written is a mount of its
    // own (a single file bound into a container): it can still be rewritten where it is.
    return rename_error == EBUSY || rename_error == EXDEV ? Replaced::RenameRefused : Replaced::Failed;
}

// Writes the whole old text back and cuts what lies past its end. A file is never stretched here:
// one whose old text could not be written back whole would be filled up with zero bytes.
void put_back(const Descriptor& file, const QByteArray& old)
{
    file.write_at(0, old);
    struct stat st {};
    if (::fstat(file.get(), &st) == 0 && st.st_size > old.size())
        ::ftruncate(file.get(), off_t(old.size()));
    ::fsync(file.get());
}

// The new bytes written over the old ones in the existing file, for a folder where no temporary file
// can be made or renamed in. The steps come in an order that leaves every failure the old bytes and
// the old length whole, or lets them be put back without more room than the file had:
// - the bytes that go past the old end are written first, so a full disk fails before any old byte
//   is touched;
// - the old bytes are overwritten only as far as the new text reaches, and synced;
// - only then is a shorter file cut to its new length, and synced again;
// - any failure, closing included, writes the whole old text back and cuts what lies past its end.
bool rewrite_in_place(const QByteArray& file_name, const QByteArray& bytes)
{
    Descriptor file(::open(file_name.constData(), O_RDWR | O_NOFOLLOW | O_CLOEXEC));
    struct stat st {};
    if (!file.valid() || ::fstat(file.get(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    const std::optional<QByteArray> old = file.read_to_end(st.st_size, st.st_size);
    if (!old)
        return false;
    // The old text is put back through a second descriptor when closing the first one fails.
    const Descriptor spare(::fcntl(file.get(), F_DUPFD_CLOEXEC, 0));
    if (!spare.valid())
        return false;

    const qsizetype overlap = std::min(bytes.size(), old->size());
    const QByteArrayView beyond = QByteArrayView(bytes).sliced(overlap);
    bool ok = file.write_at(overlap, beyond) == beyond.size();
    ok = ok && file.write_at(0, QByteArrayView(bytes).first(overlap)) == overlap && ::fsync(file.get()) == 0;
    if (ok && bytes.size() < old->size())
        ok = ::ftruncate(file.get(), off_t(bytes.size())) == 0 && ::fsync(file.get()) == 0;
    if (!ok) {
        put_back(file, *old);
        return false;
    }
    if (!file.close()) {
        put_back(spare, *old);
        return false;
    }
    return true;
}

} // namespace

namespace file_write {

bool replace(const QString& path, const QByteArray& bytes)
{
    const std::optional<QByteArray> target = end_of_links(QFile::encodeName(path));
    if (!target)
        return false;
    struct stat old {};
    const bool exists = ::lstat(target->constData(), &old) == 0;
    if (exists && (!S_ISREG(old.st_mode) || !marked_writable(old)))
        return false;
    const QByteArray folder_name = folder_of(*target);
    struct stat folder {};
    if (::stat(folder_name.constData(), &folder) != 0 || !S_ISDIR(folder.st_mode))
        return false;

    if (marked_writable(folder)) {
        const Replaced replaced = replace_through_temporary(*target, folder_name, exists ? &old : nullptr, bytes);
        if (replaced == Replaced::Done || replaced == Replaced::Failed)
            return replaced == Replaced::Done;
    }
    return exists && rewrite_in_place(*target, bytes);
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
    const bool ok = file.write_at(0, bytes) == bytes.size();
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
    const QRegularExpression pattern(QStringLiteral("^%1[0-9a-f]{%2}$")
                                         .arg(QRegularExpression::escape(prefix), QString::number(TemporaryTagLength)));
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
