#pragma once

#include "platform/Random.h"

#include <QString>
#include <QStringList>

// The window-free part of the recall phase.
namespace recall {

// The taunt k, 1 to 5, that replaces text copied to the clipboard while memorising.
QString taunt(int k);
// Draws k = floor(5 r) + 1 from one value and gives its taunt.
QString draw_taunt(const rnd::Source& random = rnd::program_source());

// The entries of a face's answer list: every line of the names file trimmed, comments and empty
// lines included, and one empty entry after them, in the sorted order of the list.
QStringList name_choices(const QStringList& file_lines);

} // namespace recall
