/*
 * Remembers a successful installation in a static pointer, so repeated calls add no second
 * translator; a failed call leaves nothing behind and a later one tries again.
 */
#include "platform/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace translations {

bool load_qt_russian()
{
    static QTranslator* installed = nullptr;
    if (installed)
        return true;
    // The application, as parent, deletes the translator when it ends.
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return false;
    }
    installed = translator;
    return true;
}

} // namespace translations
