#pragma once

// Qt's own texts (the context menu of a text field and the like) in Russian, like the rest of the
// program.
namespace translations {

// Installs Qt's Russian translation of its base library from Qt's translations folder, once.
// Without that file Qt keeps its English texts and the result is false. Needs a QCoreApplication.
bool load_qt_russian();

} // namespace translations
