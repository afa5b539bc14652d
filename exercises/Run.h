#pragma once

#include "app/modMain.h"
#include "exercises/Outcome.h"
#include "exercises/Scoring.h"
#include "platform/Random.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>

// One run of an exercise as a value: made at the start of the run from the settings, the data files
// and the random source, held by the main window while it shows the material and the answer fields,
// and marked from the answers read back. The card game's rules are kept the same way.
namespace exercise_run {

// The seconds of the memorise phase of exercise n (1 to 4), 0 for any other n.
qint32 exercise_time(const modMain::Settings& settings, qint32 n);

struct Run {
    qint32 exercise = 0; // 1 to 4; 0 when nothing was drawn
    qint32 last = -1;    // the last index of the items shown, that is their count - 1
    qint32 TimeLeft = 0; // the seconds the countdown shows at its next tick
    qint32 TextHelp = 1; // connected text: 1 shows the text with gaps during recall

    QStringList SlovaList;    // the words in their shown form, in display order
    QList<qint32> ChislaList; // the numbers, in display order
    bool men = true;          // faces: the men's pictures and names, else the women's
    QList<qint32> PicList;    // 1-based position in the face picture list of face k
    QStringList NamesList;    // the name shown under face k
    QStringList FrazaList;    // the ten phrases; those to learn in capitals
    QString TextWithGaps;     // the text with its "<...>" gaps, line ends made spaces, trimmed
    QString TextFull;         // the text with the phrases put into the gaps
    QString SlovaPath;        // path of the words file
    QString NamesPath;        // path of the names file of the run's gender
};

// Where a run finds its material. The face pictures are counted only when a faces run asks.
struct MaterialFiles {
    QString data_folder; // the program's texts folder, which holds the words and names files
    QString TextsPath;   // the connected texts
    std::function<qint32(bool men)> face_pictures;
};

// Draws the material of a run of exercise n with the settings in force. Every data file is read
// afresh. Fails with the Russian message the window shows when a file is missing or does not give
// enough material; an n outside 1 to 4 gives a run with nothing to show.
Outcome<Run> make_run(qint32 n, const modMain::Settings& settings, const MaterialFiles& files,
                      const rnd::Source& random = rnd::program_source());

// The marks of a run: one per item shown, in order, with the counts and the efficiency.
struct Result {
    QList<scoring::Mark> marks;
    qint32 right = 0;
    qint32 wrong = 0;
    qint32 effect = 0; // whole percent
};

// Marks the answers read back from the fields of items 0 to last (the picked names for faces,
// where a mark's text is not shown). A missing answer counts as an empty one.
Result mark_run(const Run& run, const QStringList& answers);

} // namespace exercise_run
