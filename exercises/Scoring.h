#pragma once

#include <QLocale>
#include <QString>
#include <QtGlobal>

// The marks of the answers and the efficiency of a run.
namespace scoring {

// An answer field after scoring: whether it is right, and the text it then shows.
struct Mark {
    bool right = false;
    QString text;
};

// The typed answer trimmed of spaces, or "Нет ответа" when nothing is left.
QString answer_text(const QString& typed);

// Words: the answer must equal the shown word exactly, case included.
Mark mark_word(const QString& typed, const QString& word);
// Numbers: the answer must read as a number in the user's format with the shown value.
Mark mark_number(const QString& typed, qint32 number, const QLocale& locale = QLocale());
// Phrases: the answer and the phrase are compared in capitals; inner spaces must match.
Mark mark_phrase(const QString& typed, const QString& phrase);
// Faces: the picked name must equal the shown one exactly.
bool name_right(const QString& picked, const QString& name);

// The efficiency in whole percent: the percentage text read back and rounded half to even.
qint32 efficiency(qint32 right, qint32 last, const QLocale& locale = QLocale());

} // namespace scoring
