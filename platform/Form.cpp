/*
 * Takes a window from loading to deletion. The loaded_ flag and the shared list change together:
 * load() sets and appends, unload() clears and removes. The close box goes through unload() too,
 * so form_unload() can veto it. Modal showing waits in a nested event loop, which ends on the
 * hidden signal that hiding or unloading raises.
 */
#include "platform/Form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QPointer>

namespace {

QList<Form*>& collection()
{
    static QList<Form*> forms;
    return forms;
}

bool& quit_when_last_unloaded()
{
    static bool quit = true;
    return quit;
}

} // namespace

Form::Form(QWidget* parent) : QWidget(parent, Qt::Window) {}

Form::~Form()
{
    collection().removeAll(this);
}

void Form::load()
{
    if (loaded_)
        return;
    // Set before form_load(), so a handler that shows its own form does not run twice.
    loaded_ = true;
    collection().append(this);
    form_load();
}

bool Form::unload()
{
    if (!loaded_ || unloading_)
        return false;
    unloading_ = true;
    bool cancel = false;
    form_unload(cancel);
    if (cancel) {
        unloading_ = false;
        return false;
    }
    loaded_ = false;
    collection().removeAll(this);
    hide();
    // Deferred, because unload() may have been called from one of the form's own methods, such as
    // closeEvent().
    deleteLater();
    if (collection().isEmpty() && quit_when_last_unloaded())
        QCoreApplication::quit();
    return true;
}

void Form::show_modeless()
{
    load();
    if (!loaded_)
        return;
    setWindowModality(Qt::NonModal);
    show();
    raise();
    activateWindow();
}

void Form::show_modal()
{
    load();
    if (!loaded_ || modal_loop_running_)
        return;
    QPointer<Form> self(this);
    QPointer<QWidget> previous(QApplication::activeWindow());
    QEventLoop loop;
    connect(this, &Form::hidden, &loop, &QEventLoop::quit);
    connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
    setWindowModality(Qt::ApplicationModal);
    show();
    raise();
    activateWindow();
    // form_activate() runs inside show() and may hide the form again. The hidden signal has then
    // already passed, and exec() would wait for it forever.
    if (!isVisible())
        return;
    modal_loop_running_ = true;
    loop.exec();
    if (self) {
        modal_loop_running_ = false;
        setWindowModality(Qt::NonModal);
    }
    // The window underneath gets the keyboard back, so its access keys work at once.
    if (previous && previous->isVisible())
        previous->activateWindow();
}

QList<Form*> Form::loaded_forms()
{
    return collection();
}

void Form::set_quit_when_last_unloaded(bool quit)
{
    quit_when_last_unloaded() = quit;
}

void Form::closeEvent(QCloseEvent* event)
{
    // The close box unloads the form; the unload handler decides whether it goes.
    event->ignore();
    unload();
}

void Form::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous())
        form_activate();
}

void Form::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // Spontaneous events, such as minimising, come from the window system and must not end a modal
    // loop.
    if (!event->spontaneous())
        emit hidden();
}
