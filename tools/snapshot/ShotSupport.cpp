/*
 * Takes window pictures and gives the picture functions a temporary program folder for as long as
 * a ShotProgramFolder object lives. Its constructor must finish before options or help files are
 * loaded, because those use the paths it sets.
 */
#include "tools/snapshot/ShotSupport.h"

#include "app/modMain.h"
#include "platform/Application.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QWidget>

void save_shot(QWidget* window, const QString& out_dir, const QString& file_name)
{
    QCoreApplication::processEvents();
    window->grab().save(QDir(out_dir).filePath(file_name));
}

ShotProgramFolder::ShotProgramFolder() : previous_(application::program_folder())
{
    const QDir from(QCoreApplication::applicationDirPath() + QStringLiteral("/texts"));
    QDir().mkpath(folder_.filePath(QStringLiteral("texts")));
    for (const QString& name : from.entryList(QDir::Files))
        QFile::copy(from.filePath(name), folder_.filePath(QStringLiteral("texts/") + name));
    application::set_program_folder(folder_.path());
    modMain::build_paths(folder_.path());
}

ShotProgramFolder::~ShotProgramFolder()
{
    // The destructor body runs before the members are destroyed, so the paths point back to the
    // previous folder before QTemporaryDir deletes the temporary one.
    application::set_program_folder(previous_);
    modMain::build_paths(previous_);
}
