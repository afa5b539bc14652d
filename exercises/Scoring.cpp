/*
 * Turns typed answers into marks. The mark functions trim the answer, compare it by their own rule
 * and pass the verdict to one helper, which builds the text to show.
 */
#include "exercises/Scoring.h"

#include "app/modMain.h"
#include "platform/Basic.h"

namespace scoring {

namespace {

// A wrong answer carries the right one in brackets: "кот" typed for "дом" shows "кот (дом)".
Mark marked(bool right, const QString& answer, const QString& right_answer)
{
    if (right)
        return {true, answer + QStringLiteral(" (ВЕРНО)")};
    return {false, answer + QStringLiteral(" (") + right_answer + QLatin1Char(')')};
}

} // namespace

QString answer_text(const QString& typed)
{
    const QString answer = basic::trim_spaces(typed);
    return answer.isEmpty() ? QStringLiteral("Нет ответа") : answer;
}

// An empty answer is wrong even where the right answer happens to read "Нет ответа".

Mark mark_word(const QString& typed, const QString& word)
{
    const bool answered = !basic::trim_spaces(typed).isEmpty();
    const QString answer = answer_text(typed);
    return marked(answered && answer == basic::trim_spaces(word), answer, word);
}

Mark mark_number(const QString& typed, qint32 number, const QLocale& locale)
{
    const QString answer = answer_text(typed);
    // An empty field arrives here as "Нет ответа"; an answer that yields no value is wrong.
    const std::optional<double> value = basic::to_double(answer, locale);
    return marked(value && *value == static_cast<double>(number), answer, QString::number(number));
}

Mark mark_phrase(const QString& typed, const QString& phrase)
{
    const bool answered = !basic::trim_spaces(typed).isEmpty();
    const QString answer = answer_text(typed);
    return marked(answered && basic::ucase(answer) == basic::ucase(basic::trim_spaces(phrase)), answer, phrase);
}

bool name_right(const QString& picked, const QString& name)
{
    return basic::trim_spaces(picked) == name;
}

qint32 efficiency(qint32 right, qint32 last, const QLocale& locale)
{
    // The text is read back with the locale that formatted it, so the decimal separators agree. A
    // text that yields no number, or a number that yields no rounded value, counts as 0.
    const std::optional<double> value = basic::to_double(modMain::percent_text(right, last, locale), locale);
    if (!value)
        return 0;
    return basic::round_i32(*value).value_or(0);
}

} // namespace scoring
