#include "platform/Ini.h"

#include "platform/Basic.h"
#include "platform/Cp1251.h"
#include "platform/TextFile.h"

#include <QFileInfo>
#include <QList>

#include <optional>

namespace {

// One line of the file as it stands: its text and its own line break (CR LF, LF, CR or none), so
// that every line the write does not touch goes back byte for byte.
struct Line {
    QString text;
    QString end;
};

enum class Kind { Other, Comment, Section, Key };

struct Parsed {
    Kind kind = Kind::Other;
    QString name;  // section or key name, trimmed
    QString value; // the raw value, for keys
};

bool is_blank(QChar c)
{
    const char16_t u = c.unicode();
    return u == u' ' || (u >= 0x09 && u <= 0x0D);
}

QStringView trim_blanks(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && is_blank(text[begin]))
        ++begin;
    while (end > begin && is_blank(text[end - 1]))
        --end;
    return text.sliced(begin, end - begin);
}

Parsed parse(const QString& line)
{
    const QStringView text = trim_blanks(line);
    Parsed p;
    if (text.startsWith(u'[')) {
        QStringView name = text.sliced(1);
        const qsizetype close = name.indexOf(u']');
        if (close >= 0)
            name = name.first(close);
        p.kind = Kind::Section;
        p.name = trim_blanks(name).toString();
    } else if (text.startsWith(u';')) {
        p.kind = Kind::Comment;
    } else if (const qsizetype eq = text.indexOf(u'='); eq >= 0) {
        p.kind = Kind::Key;
        p.name = trim_blanks(text.first(eq)).toString();
        p.value = text.sliced(eq + 1).toString();
    }
    return p;
}

bool same_name(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QList<Line> split_lines(const QString& text)
{
    QList<Line> lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    while (start < n) {
        qsizetype i = start;
        while (i < n && text[i] != u'\r' && text[i] != u'\n')
            ++i;
        Line line{text.sliced(start, i - start), QString()};
        if (i < n) {
            const qsizetype len = (text[i] == u'\r' && i + 1 < n && text[i + 1] == u'\n') ? 2 : 1;
            line.end = text.sliced(i, len);
            i += len;
        }
        lines.append(line);
        start = i;
    }
    return lines;
}

enum class ReadResult { Ok, Missing, Failed };

// A UTF-8 byte-order mark, as an editor may put before the first line, read in code page 1251.
const QString& utf8_mark()
{
    static const QString Mark = cp1251::decode(QByteArrayLiteral("\xEF\xBB\xBF"));
    return Mark;
}

// The file's text without a leading UTF-8 mark, which is given back in mark so that a rewrite keeps it.
ReadResult read_text(const QString& file, QString& text, QString& mark)
{
    if (!QFileInfo::exists(file))
        return ReadResult::Missing;
    auto read = fso::read_all(file, profile::LargestFile);
    if (!read)
        return ReadResult::Failed;
    text = std::move(*read);
    if (text.startsWith(utf8_mark())) {
        mark = utf8_mark();
        text.remove(0, mark.size());
    }
    return ReadResult::Ok;
}

// The value as the profile functions return it: trimmed, then one pair of matching outer quotes
// removed.
QString unquote(const QString& raw)
{
    const QStringView v = trim_blanks(raw);
    if (v.size() >= 2 && (v.front() == u'"' || v.front() == u'\'') && v.back() == v.front())
        return v.sliced(1, v.size() - 2).toString();
    return v.toString();
}

// Where the key lies in the lines: the index of the section header (or -1), of the key line (or -1)
// and of the line a new key goes after.
struct Place {
    qsizetype section = -1;
    qsizetype key = -1;
    qsizetype insert_after = -1;
};

Place locate(const QList<Line>& lines, const QString& section, const QString& key)
{
    Place place;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const Parsed p = parse(lines[i].text);
        if (place.section < 0) {
            if (p.kind == Kind::Section && same_name(p.name, section)) {
                place.section = i;
                place.insert_after = i;
            }
            continue;
        }
        if (p.kind == Kind::Section)
            break;
        if (p.kind == Kind::Key) {
            place.insert_after = i;
            if (place.key < 0 && same_name(p.name, key))
                place.key = i;
        }
    }
    return place;
}

} // namespace

namespace profile {

QString get_string(const QString& file, const QString& section, const QString& key, const QString& default_value,
                   int buffer_size)
{
    if (buffer_size <= 0)
        return {};
    QString result = default_value;
    while (!result.isEmpty() && result.back() == u' ')
        result.chop(1);

    QString text;
    QString mark;
    if (read_text(file, text, mark) == ReadResult::Ok) {
        const QList<Line> lines = split_lines(text);
        const Place place = locate(lines, basic::trim_spaces(section), basic::trim_spaces(key));
        if (place.key >= 0)
            result = unquote(parse(lines[place.key].text).value);
    }
    return result.left(buffer_size - 1);
}

bool write_string(const QString& file, const QString& section, const QString& key, const QString& value)
{
    const QString section_name = basic::trim_spaces(section);
    const QString key_name = basic::trim_spaces(key);
    QString text;
    QString mark;
    const ReadResult read = read_text(file, text, mark);
    if (read == ReadResult::Failed)
        return false;
    if (!fso::can_replace(file))
        return false;

    static const QString Crlf = QStringLiteral("\r\n");
    QList<Line> lines = split_lines(text);
    const Place place = locate(lines, section_name, key_name);
    if (place.key >= 0) {
        // The key keeps the name as the file spells it.
        lines[place.key].text = parse(lines[place.key].text).name + u'=' + value;
    } else if (place.section >= 0) {
        Line& before = lines[place.insert_after];
        if (before.end.isEmpty())
            before.end = Crlf;
        lines.insert(place.insert_after + 1, Line{key_name + u'=' + value, Crlf});
    } else {
        if (!lines.isEmpty() && lines.back().end.isEmpty())
            lines.back().end = Crlf;
        lines.append(Line{u'[' + section_name + u']', Crlf});
        lines.append(Line{key_name + u'=' + value, Crlf});
    }

    QString out = mark;
    out.reserve(mark.size() + text.size() + key_name.size() + value.size() + section_name.size() + 8);
    for (const Line& line : lines)
        out += line.text + line.end;

    // A file past the limit would read as missing at every start after this save, so the write is
    // refused before anything is written. The code page has one byte a character.
    if (out.size() > profile::LargestFile)
        return false;
    return fso::write_all(file, out);
}

bool is_too_large(const QString& file)
{
    const QFileInfo info(file);
    return info.isFile() && info.size() > LargestFile;
}

} // namespace profile
