#include "platform/TextFile.h"

#include "platform/Cp1251.h"
#include "platform/Descriptor.h"
#include "platform/FileWrite.h"

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

// The file's bytes; nothing when it is not a regular file, cannot be read or holds more than
// max_bytes. The type and size are those of the file opened, not of whatever stood at the name a
// moment before, and opening does not wait for a writer, so a FIFO put at the name cannot hold the
// window (on a regular file the flag changes nothing).
std::optional<QByteArray> read_bytes(const QString& path, qint64 max_bytes)
{
    const Descriptor file(::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat st {};
    if (!file.valid() || ::fstat(file.get(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > max_bytes)
        return std::nullopt;
    return file.read_to_end(st.st_size, max_bytes);
}

// A file marked read-only is refused: the user marked it so that nothing writes it.
bool replace_bytes(const QString& path, const QByteArray& bytes)
{
    return fso::can_replace(path) && file_write::replace(path, bytes);
}

} // namespace

namespace fso {

bool file_exists(const QString& path)
{
    return QFileInfo(path).isFile();
}

bool copy_file(const QString& source, const QString& destination, qint64 max_bytes)
{
    const auto bytes = read_bytes(source, max_bytes);
    if (!bytes)
        return false;
    if (!replace_bytes(destination, *bytes))
        return false;
    // A read-only original must still give a copy that the program can rewrite.
    QFile::setPermissions(destination, QFile::permissions(destination) | QFile::WriteOwner | QFile::WriteUser);
    return true;
}

bool can_replace(const QString& path)
{
    const QFileInfo info(path);
    const QFileInfo folder(info.absolutePath());
    if (!folder.isDir())
        return false;
    // An existing file is rewritten in place where its folder is read-only; a new one needs the folder.
    if (info.exists())
        return info.isFile() && (info.permissions() & QFile::WriteOwner);
    return bool(folder.permissions() & QFile::WriteOwner);
}

bool delete_file(const QString& path)
{
    if (!QFileInfo(path).isFile())
        return false;
    return QFile::remove(path);
}

std::optional<QString> read_all(const QString& path, qint64 max_bytes)
{
    const auto bytes = read_bytes(path, max_bytes);
    if (!bytes)
        return std::nullopt;
    return cp1251::decode(*bytes);
}

bool write_all(const QString& path, const QString& text)
{
    return replace_bytes(path, cp1251::encode(text));
}

bool write_scratch(const QString& path, const QString& text)
{
    return file_write::create_fresh(path, cp1251::encode(text));
}

TextStream::TextStream(const QString& path, qint64 max_bytes)
{
    if (auto text = fso::read_all(path, max_bytes)) {
        text_ = std::move(*text);
        ok_ = true;
    }
}

QString TextStream::read_line()
{
    if (at_end_of_stream())
        return {};
    const qsizetype lf = text_.indexOf(QLatin1Char('\n'), position_);
    const qsizetype end = lf < 0 ? text_.size() : lf;
    qsizetype line_end = end;
    if (lf >= 0 && line_end > position_ && text_[line_end - 1] == u'\r')
        --line_end;
    QString line = text_.sliced(position_, line_end - position_);
    position_ = lf < 0 ? text_.size() : lf + 1;
    return line;
}

QString TextStream::read_all()
{
    QString rest = text_.sliced(position_);
    position_ = text_.size();
    return rest;
}

std::optional<QStringList> read_lines(const QString& path, qint64 max_bytes)
{
    TextStream stream(path, max_bytes);
    if (!stream.ok())
        return std::nullopt;
    QStringList lines;
    while (!stream.at_end_of_stream())
        lines.append(stream.read_line());
    return lines;
}

} // namespace fso
