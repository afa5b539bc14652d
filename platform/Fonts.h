#pragma once

#include <QFont>

// The program's windows are drawn in Tahoma. It is loaded from the Wine fonts at start; without
// them the system sans font stands in.
namespace fonts {

// Loads Tahoma regular and bold once; true when both are available. Needs a QGuiApplication.
bool load_fonts();

// The family to ask for: "Tahoma" when loaded, otherwise the system sans family.
QString tahoma_family();

// Tahoma of that size in points, bold or not.
QFont tahoma(double points, bool bold = false);

// How many sizes of Tahoma the windows draw in, and the index'th of them.
qsizetype house_font_count();
QFont house_font(qsizetype index);

// Opens the font and lays out a few Cyrillic and Latin letters in it, so that its first real use
// finds it ready in the font cache.
void warm_up(const QFont& font);

} // namespace fonts
