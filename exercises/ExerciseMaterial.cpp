#include "exercises/ExerciseMaterial.h"

#include "app/modMain.h"
#include "platform/Basic.h"
#include "platform/Random.h"

#include <QDir>

#include <algorithm>
#include <cmath>
#include <limits>

namespace exercise_material {

namespace {

QString shown_path(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// floor(bound * r), the value taken in single precision as the numbers have always been drawn.
qint32 draw_number(double bound, const rnd::Source& random)
{
    auto r = static_cast<float>(random());
    // Narrowing to float can round a value just under 1 up to 1.0, which would let the bound
    // itself come out. The clamp holds r at the largest float below 1.
    r = std::clamp(r, 0.0f, std::nextafter(1.0f, 0.0f));
    // Rounds down, not towards zero: with r = 0.25 a bound of 10 gives 2 and a bound of -10 gives
    // -3.
    const double value = std::floor(bound * static_cast<double>(r));
    return static_cast<qint32>(std::clamp(value, static_cast<double>(std::numeric_limits<qint32>::min()),
                                          static_cast<double>(std::numeric_limits<qint32>::max())));
}

// The spaces of the shown text: every two adjacent spaces become one in a single pass from left to
// right, so a run of n spaces keeps (n + 1) / 2 of them, and the text loses its leading spaces.
// Built as it is read: replacing pair after pair would move the rest of a long text once for every
// thousand pairs.
QString shown_spaces(QStringView text)
{
    QString shown;
    shown.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;
    while (i < text.size()) {
        qsizetype space = text.indexOf(u' ', i);
        if (space < 0)
            space = text.size();
        shown += text.sliced(i, space - i);
        i = space;
        while (i < text.size() && text[i] == u' ')
            ++i;
        for (qsizetype kept = (i - space + 1) / 2; kept > 0; --kept)
            shown += u' ';
    }
    return shown;
}

} // namespace

qint32 last_index(qint32 setting, qint32 max_last)
{
    // A negative setting becomes 0, so at least one item is shown; with max_last 19 a setting of
    // 25 becomes 19. max_last must not be negative.
    return std::clamp(setting, 0, max_last);
}

bool word_in_band(const QString& word, qint32 level)
{
    const qsizetype length = word.size();
    switch (level) {
    case 1:
        // The lower limit of 1 keeps the empty data lines out of the pool; the other bands exclude
        // them by length.
        return length >= 1 && length <= 4;
    case 2:
        return length >= 5 && length <= 8;
    case 3:
        return length >= 9;
    default:
        return false;
    }
}

QString shown_word(const QString& word)
{
    QString shown = basic::lcase(word);
    if (!shown.isEmpty())
        shown.replace(0, 1, basic::ucase(shown.left(1)));
    return shown;
}

Outcome<QStringList> draw_words(const QStringList& data_lines, qint32 level, qint32 last, const QString& path,
                                const rnd::Source& random)
{
    QStringList pool;
    for (const QString& line : data_lines) {
        if (word_in_band(line, level))
            pool.append(line);
    }
    const qsizetype needed = static_cast<qsizetype>(last) + 1;
    if (pool.size() < needed)
        return Outcome<QStringList>::failure(
            QStringLiteral("В файле слов\n%1\nслишком мало слов выбранной сложности: для упражнения нужно %2, "
                           "а найдено %3.\n\nВыберите в опциях меньше слов или другую сложность.")
                .arg(shown_path(path), QString::number(needed), QString::number(pool.size())));

    QStringList words;
    words.reserve(needed);
    for (qsizetype j = 0; j < needed; ++j) {
        const qsizetype k = rnd::pick(random(), pool.size());
        words.append(shown_word(pool.takeAt(k)));
    }
    return Outcome<QStringList>::success(std::move(words));
}

// The condition is written as a negated "at most" so that a bound that is not a number fails as
// well; a plain "greater than" test would let it through.
Outcome<QList<qint32>> draw_numbers(double bound, qint32 last, const rnd::Source& random)
{
    // With |bound| at most 2^31 every floor(bound * r), r < 1, lies in the 32-bit range.
    if (!(std::abs(bound) <= modMain::MaxNumbersBound))
        return Outcome<QList<qint32>>::failure(
            QStringLiteral("Наибольшее число в упражнении «Числа» (%1) слишком велико: числа должны "
                           "умещаться в пределы от -2147483648 до 2147483647.\n\nУкажите в опциях "
                           "наибольшее число не больше 2147483648 по модулю.")
                .arg(basic::cstr(bound)));

    const qsizetype count = static_cast<qsizetype>(last) + 1;
    QList<qint32> numbers;
    numbers.reserve(count);
    // The first draws are all made before any zero is replaced, which fixes how the random values
    // are used up. With bound 10, last 1 and the values 0.05, 0.5, 0.75, the list is first 0, 5
    // and then becomes 7, 5.
    for (qsizetype i = 0; i < count; ++i)
        numbers.append(draw_number(bound, random));
    // A 0 gets one second chance, which stands whatever it gives.
    for (qint32& number : numbers) {
        if (number == 0)
            number = draw_number(bound, random);
    }
    return Outcome<QList<qint32>>::success(std::move(numbers));
}

QList<qint32> draw_faces(qint32 picture_count, qint32 last, const rnd::Source& random)
{
    QList<qint32> pool;
    for (qint32 picture = 1; picture <= picture_count; ++picture)
        pool.append(picture);
    QList<qint32> faces;
    // Stops early when the pictures run out instead of failing, so the caller has to compare the
    // size of the list with last + 1.
    for (qint32 j = 0; j <= last && !pool.isEmpty(); ++j)
        faces.append(pool.takeAt(rnd::pick(random(), pool.size())));
    return faces;
}

Outcome<QStringList> draw_names(const QStringList& data_lines, qint32 last, const QString& path,
                                const rnd::Source& random)
{
    const qsizetype needed = static_cast<qsizetype>(last) + 1;
    const qsizetype names =
        std::count_if(data_lines.begin(), data_lines.end(), [](const QString& line) { return !line.isEmpty(); });
    if (names < needed)
        return Outcome<QStringList>::failure(
            QStringLiteral("В файле имён\n%1\nслишком мало имён: для упражнения нужно %2, а найдено %3.\n\n"
                           "Выберите в опциях меньше лиц.")
                .arg(shown_path(path), QString::number(needed), QString::number(names)));

    QStringList pool = data_lines;
    QStringList drawn;
    drawn.reserve(needed);
    for (qsizetype k = 0; k < needed; ++k) {
        qsizetype l = rnd::pick(random(), pool.size());
        if (pool.at(l).isEmpty())
            l = rnd::pick(random(), pool.size());
        drawn.append(pool.takeAt(l));
    }
    return Outcome<QStringList>::success(std::move(drawn));
}

Outcome<TextMaterial> draw_text(const QStringList& records, qint32 text_obj, const QString& path,
                                const rnd::Source& random)
{
    if (records.isEmpty())
        return Outcome<TextMaterial>::failure(
            QStringLiteral("В файле текстов\n%1\nнет ни одного текста для упражнения.").arg(shown_path(path)));
    // The value is drawn even when a single record leaves no choice.
    const double r = random();
    const qsizetype others = records.size() - 1;
    // With five records the pick ranges over indexes 0 to 3. The single-record case is handled
    // apart because it would leave a range of 0 to pick from.
    const qsizetype chosen = others == 0 ? 0 : rnd::pick(r, others);
    return split_record(records.at(chosen), text_obj, chosen, path);
}

Outcome<TextMaterial> split_record(const QString& record, qint32 text_obj, qsizetype number, const QString& path)
{
    const auto broken = [&](const QString& why) {
        return Outcome<TextMaterial>::failure(QStringLiteral("Текст № %1 в файле текстов\n%2\nзаписан неверно: %3")
                                                  .arg(QString::number(number + 1), shown_path(path), why));
    };

    const qsizetype star = record.indexOf(QLatin1Char('*'));
    if (star < 0)
        return broken(QStringLiteral("в нём нет строки «*», отделяющей фразы от текста."));

    TextMaterial material;
    material.record = number;

    QString text = record.mid(star + 1);
    text.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    material.TextWithGaps = basic::trim_spaces(text);

    // Every line end becomes "/", so each phrase line ends with "//"; the second "/" stays in front
    // of the next phrase and is dropped from it. The block is read from a moving start instead of
    // being cut, so a long block is not copied once for every phrase.
    QString block = record.left(star);
    block.replace(QLatin1Char('\r'), QLatin1Char('/')).replace(QLatin1Char('\n'), QLatin1Char('/'));
    const QLatin1String separator("//");
    qsizetype from = 0;
    for (int i = 0; i < 10; ++i) {
        const qsizetype p = block.indexOf(separator, from);
        if (p < 0)
            return broken(QStringLiteral("в нём меньше десяти фраз (строк перед строкой «*»)."));
        QStringView phrase = QStringView(block).sliced(from, p - from);
        if (phrase.startsWith(QLatin1Char('/')))
            phrase = phrase.sliced(1);
        material.FrazaList.append(phrase.toString());
        from = p + 1;
    }

    // Each segment runs up to and including the first gap left and the one character after it, the
    // gap replaced by its phrase; without a gap it passes over five characters unchanged.
    const QLatin1String gap("<...>");
    const QStringView gapped(material.TextWithGaps);
    qsizetype rest = 0;
    QString full;
    for (qint32 i = 0; i < 10; ++i) {
        if (i <= text_obj)
            material.FrazaList[i] = basic::ucase(material.FrazaList.at(i));
        const qsizetype p = gapped.indexOf(gap, rest);
        if (p < 0) {
            full += gapped.mid(rest, gap.size());
            rest = std::min(rest + gap.size(), gapped.size());
            continue;
        }
        full += gapped.sliced(rest, p - rest);
        full += material.FrazaList.at(i);
        full += gapped.mid(p + gap.size(), 1);
        rest = std::min(p + gap.size() + 1, gapped.size());
    }
    full += gapped.sliced(rest);
    material.TextFull = shown_spaces(full);
    return Outcome<TextMaterial>::success(std::move(material));
}

} // namespace exercise_material
