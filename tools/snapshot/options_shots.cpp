/*
 * Opens the options dialog on settings loaded from a path in the output folder and saves a picture
 * for each entry of its exercise chooser.
 */
#include "tools/snapshot/ShotSupport.h"
#include "tools/snapshot/Shots.h"

#include "app/modMain.h"
#include "options/frmOptions.h"
#include "platform/Fonts.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>

// The options dialog with the default settings, one picture per page.
void shoot_options(const QString& out_dir)
{
    Form::set_quit_when_last_unloaded(false);
    fonts::load_fonts();
    // Set before load_options, which then does not read the user's own settings file.
    modMain::OptionsPath = QDir(out_dir).filePath(QStringLiteral("no-options.ini"));
    modMain::load_options();
    modMain::CurrentExercise = 1;
    auto* dialog = Form::instance<frmOptions>();
    dialog->show_modeless();
    auto* chooser = dialog->findChild<QComboBox*>(QStringLiteral("cmbViborEx"));
    for (int page = 1; page <= chooser->count(); ++page) {
        // Pages count from 1 in the file names but from 0 in the chooser, so page 1 selects index
        // 0.
        chooser->setCurrentIndex(page - 1);
        save_shot(dialog, out_dir, QStringLiteral("options_page%1.png").arg(page));
    }
    dialog->unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
