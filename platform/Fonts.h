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

} // namespace fonts
