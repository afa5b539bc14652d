#include "tools/snapshot/ShotSupport.h"
#include "tools/snapshot/Shots.h"

#include "app/modMain.h"
#include "app/modMainFiles.h"
#include "help/frmHelp.h"
#include "platform/Fonts.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>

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
    const ShotProgramFolder folder;
    modMain::prepare_help_files();

    constexpr std::array<const char*, frmHelp::TopicCount> links{"lblBegin",  "lblInterfeis", "lblOptions",
                                                                 "lblMemory", "lblContact",   "lblAuthors"};
    auto* help = Form::instance<frmHelp>();
    help->show_modeless();
    for (std::size_t i = 0; i < links.size(); ++i) {
        click(help->findChild<QLabel*>(QString::fromLatin1(links[i])));
        save_shot(help, out_dir, QStringLiteral("help_%1_%2.png").arg(i + 1).arg(links[i]));
    }
    help->unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
