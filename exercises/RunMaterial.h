#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// The material of the current run: written by the material step at the start of every run, read
// by recall and scoring of the same run. Each exercise's lists are replaced by its next run; the
// other exercises' lists keep their last run.
namespace run_material {

extern QStringList SlovaList;    // the words in their shown form, in display order
extern QList<qint32> ChislaList; // the numbers, in display order
extern QList<qint32> PicList;    // 1-based position in the face picture list of face k
extern QStringList NamesList;    // the name shown under face k
extern QStringList FrazaList;    // the ten phrases; those to learn in capitals
extern QString TextWithGaps;     // the text with its "<...>" gaps, line ends made spaces, trimmed
extern QString TextFull;         // the text with the phrases put into the gaps
extern QString SlovaPath;        // path of the words file
extern QString NamesPath;        // path of the names file of the run's gender

} // namespace run_material
