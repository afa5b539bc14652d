#include "platform/TextFile.h"

#include "platform/Cp1251.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

// The program's text files are a few kilobytes; anything beyond this is not one of them, and
// reading it whole could exhaust memory.
constexpr qint64 largest_text_file = qint64(64) * 1024 * 1024;

std::optional<QByteArray> read_bytes(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > largest_text_file)
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.read(largest_text_file + 1);
    if (file.error() != QFileDevice::NoError || bytes.size() > largest_text_file)
        return std::nullopt;
    return bytes;
}

// Writes through a temporary file renamed over the old one, so a failed write leaves it whole.
// A file marked read-only is refused: the user marked it so that nothing writes it.
bool replace_bytes(const QString& path, const QByteArray& bytes)
{
    if (!fso::can_replace(path))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        file.commit();
        return false;
    }
    return file.commit();
}

} // namespace

namespace fso {

bool file_exists(const QString& path)
{
    return QFileInfo(path).isFile();
}

bool copy_file(const QString& source, const QString& destination)
{
    const auto bytes = read_bytes(source);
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
    if (!folder.isDir() || !(folder.permissions() & QFile::WriteOwner))
        return false;
    return !info.exists() || (info.isFile() && (info.permissions() & QFile::WriteOwner));
}

bool delete_file(const QString& path)
{
    if (!QFileInfo(path).isFile())
        return false;
    return QFile::remove(path);
}

std::optional<QString> read_all(const QString& path)
{
    const auto bytes = read_bytes(path);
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
    if (!can_replace(path))
        return false;
    const QByteArray bytes = cp1251::encode(text);
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size() && file.flush();
}

TextStream::TextStream(const QString& path)
{
    if (auto text = fso::read_all(path)) {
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

std::optional<QStringList> read_lines(const QString& path)
{
    TextStream stream(path);
    if (!stream.ok())
        return std::nullopt;
    QStringList lines;
    while (!stream.at_end_of_stream())
        lines.append(stream.read_line());
    return lines;
}

} // namespace fso
