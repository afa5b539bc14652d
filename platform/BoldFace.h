#pragma once

#include <QByteArray>

// Wine's Tahoma Bold carries its bold strokes only in the bitmaps embedded for a few pixel sizes,
// which Qt does not use for smoothed text: most of its outlines are byte for byte the regular
// face's, set in the wider bold advances. Drawn as they stand, they are thin letters with a gap after
// each wide one ("Упраж нение"). This makes the copy of the bold face that the program registers.
namespace bold_face {

// The bold face marked as neither bold nor of bold weight (600, still the closest to a bold
// request), so that Qt thickens its outlines itself, and every outline that is the regular face's
// widened about its origin, side bearings and all, to fill its bold advance, so that the extra width
// falls across the letter instead of after it. The advance widths stay Tahoma Bold's own. Tables that cannot be read are left as they
// are, and so are the outlines of a face whose rewrite would grow past twice its size; a face that
// is not a TrueType file comes back unchanged. The work stays in proportion to the face's size.
QByteArray thickened(QByteArray bold, const QByteArray& regular);

} // namespace bold_face
