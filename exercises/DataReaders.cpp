/*
 * Loads an exercise's data file as lines and turns those lines into drawing material. The callers
 * load first, check the outcome, then hand its lines to one of two parsers: a filter for words and
 * names, or a grouping reader for connected texts. The parsers touch no file and keep no state
 * between calls.
 */
#include "exercises/DataReaders.h"

#include "platform/Basic.h"

#include <QDir>

namespace data_readers {

namespace {

const QString CommentMark = QStringLiteral("//");

} // namespace

QStringList read_data_lines(const QStringList& lines)
{
    // A comment run is skipped up to the next line that is not a comment, so this is a filter.
    QStringList data;
    data.reserve(lines.size());
    for (const QString& line : lines) {
        QString trimmed = basic::trim_spaces(line);
        if (!trimmed.startsWith(CommentMark))
            data.append(std::move(trimmed));
    }
    return data;
}

QStringList read_records(const QStringList& lines)
{
    QStringList records;
    qsizetype i = 0;
    while (i < lines.size()) {
        QString record;
        while (i < lines.size()) {
            // The index moves on before the line is tested, so a comment or an END is consumed and
            // both loops advance.
            const QString& line = lines.at(i++);
            if (line.startsWith(CommentMark))
                continue;
            // Upper case keeps the length, so only a line of three characters can read "END".
            if (line.size() == 3 && basic::ucase(line) == QLatin1String("END"))
                break;
            record += line;
            record += QLatin1String("\r\n");
        }
        // An END with no text before it stops the reading for good: the lines a, END, END, b give
        // one record, and b is never reached. A blank line still adds CR LF, so it does not leave
        // a record empty.
        if (record.isEmpty())
            break;
        records.append(record);
    }
    return records;
}

std::optional<QStringList> read_limited_lines(const QString& path, const FileLimits& limits)
{
    std::optional<QStringList> lines = fso::read_lines(path, limits.bytes);
    // The line count is known only after the read; exactly limits.lines lines still pass.
    if (lines && lines->size() > limits.lines)
        return std::nullopt;
    return lines;
}

Outcome<QStringList> load_data_file(const QString& path, const FileLimits& limits)
{
    const QString shown = QDir::toNativeSeparators(path);
    if (!fso::file_exists(path))
        return Outcome<QStringList>::failure(QStringLiteral("Не найден файл данных упражнения:\n%1\n\n"
                                                            "Упражнение не может быть начато.")
                                                 .arg(shown));
    std::optional<QStringList> lines = read_limited_lines(path, limits);
    if (!lines)
        return Outcome<QStringList>::failure(QStringLiteral("Не удалось прочитать файл данных упражнения:\n%1\n\n"
                                                            "Упражнение не может быть начато.")
                                                 .arg(shown));
    return Outcome<QStringList>::success(std::move(*lines));
}

} // namespace data_readers
