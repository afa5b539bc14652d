/*
 * Holds the single definition of each list and string that the header declares extern.
 */
#include "exercises/RunMaterial.h"

namespace run_material {

QStringList SlovaList;
QList<qint32> ChislaList;
QList<qint32> PicList;
QStringList NamesList;
QStringList FrazaList;
QString TextWithGaps;
QString TextFull;
QString SlovaPath;
QString NamesPath;

} // namespace run_material
