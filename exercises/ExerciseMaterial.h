#pragma once

#include "exercises/Outcome.h"
#include "platform/Random.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// The draws of a run's material. Each takes the data lines and settings values it needs and a
// source of uniform values in [0, 1) (the program's generator unless a caller passes another), and
// uses the values in a fixed order, so a fed sequence gives a known run.
namespace exercise_material {

// Items shown are 0 to the last index; a setting outside the controls' range is brought into it.
qint32 last_index(qint32 setting, qint32 max_last);

// Length in characters that a word of this difficulty may have (1 easy: 1-4, 2 medium: 5-8,
// 3 hard: 9 or more; no other value admits a word).
bool word_in_band(const QString& word, qint32 level);

// Lower case with the first character in capitals.
QString shown_word(const QString& word);

// The words of a run: the data lines of the words file filtered by length, drawn without
// repetition, one value per word, in their shown form.
Outcome<QStringList> draw_words(const QStringList& data_lines, qint32 level, qint32 last, const QString& path,
                                const rnd::Source& random = rnd::program_source());

// The numbers of a run: floor(bound * r) with r in single precision, one value per number, then
// one more for each number that came out 0.
Outcome<QList<qint32>> draw_numbers(double bound, qint32 last, const rnd::Source& random = rnd::program_source());

// Picture numbers 1 to picture_count drawn without repetition, one value per face.
QList<qint32> draw_faces(qint32 picture_count, qint32 last, const rnd::Source& random = rnd::program_source());

// Names of the faces: one value per name, and one more when it lands on an empty line.
Outcome<QStringList> draw_names(const QStringList& data_lines, qint32 last, const QString& path,
                                const rnd::Source& random = rnd::program_source());

// The connected text of a run, from the records of the texts file.
struct TextMaterial {
    qsizetype record = 0; // which record was chosen, from 0
    QStringList FrazaList;
    QString TextWithGaps;
    QString TextFull;
};

// Chooses record floor(r * (N - 1)), never the last one read unless it is the only one.
Outcome<TextMaterial> draw_text(const QStringList& records, qint32 text_obj, const QString& path,
                                const rnd::Source& random = rnd::program_source());

// Splits a record at its first "*" into ten phrases and the gapped text, and builds the shown text
// with the phrases to learn (0 to text_obj) in capitals. Fails on a record without "*" or with
// fewer than ten phrase lines.
Outcome<TextMaterial> split_record(const QString& record, qint32 text_obj, qsizetype number, const QString& path);

} // namespace exercise_material
