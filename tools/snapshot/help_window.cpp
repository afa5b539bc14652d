#include "tools/snapshot/Shots.h"

#include "app/modMain.h"
#include "help/frmHelp.h"
#include "platform/Application.h"
#include "platform/Fonts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QTemporaryDir>

#include <array>

namespace {

void click(QWidget* target)
{
    const QPointF at(target->width() / 2.0, target->height() / 2.0);
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, at, target->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &event);
    }
}

} // namespace

// The help window on each of its six topics, read from the help file shipped beside the tool, in a
// program folder of its own so the shipped file is left as it is.
void shoot_help(const QString& out_dir)
{
    fonts::load_fonts();
    QTemporaryDir folder;
    QDir().mkpath(folder.filePath(QStringLiteral("texts")));
    QFile::copy(QCoreApplication::applicationDirPath() + QStringLiteral("/texts/help.txt"),
                folder.filePath(QStringLiteral("texts/help.txt")));
    const QString program_folder = application::program_folder();
    application::set_program_folder(folder.path());
    modMain::build_paths(folder.path());
    modMain::prepare_help_files();

    constexpr std::array<const char*, frmHelp::TopicCount> links{"lblBegin",  "lblInterfeis", "lblOptions",
                                                                 "lblMemory", "lblContact",   "lblAuthors"};
    auto* help = Form::instance<frmHelp>();
    help->show_modeless();
    for (std::size_t i = 0; i < links.size(); ++i) {
        click(help->findChild<QLabel*>(QString::fromLatin1(links[i])));
        QCoreApplication::processEvents();
        help->grab().save(QDir(out_dir).filePath(QStringLiteral("help_%1_%2.png").arg(i + 1).arg(links[i])));
    }
    help->unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    application::set_program_folder(program_folder);
    modMain::build_paths(program_folder);
}
