#include "app/modTorvishForms.h"

#include "platform/Form.h"

#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QWindow>

namespace {

// A drag of a window by its background with buttons other than the left. The window manager's
// own move waits for the left button's release, so with any other button it would go on after
// the release; here the window follows the pointer's motion, which comes to the window while the
// button is held, and the drag ends when that button goes up.
class PointerDrag final : public QObject {
public:
    PointerDrag(QWidget* window, Qt::MouseButtons buttons)
        : QObject(window), window_(window), buttons_(buttons), grip_(QCursor::pos() - window->pos())
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != window_)
            return false;
        if (event->type() == QEvent::MouseMove) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            // A release that the window never saw ends the drag as well.
            if (!(mouse->buttons() & buttons_)) {
                end();
                return false;
            }
            window_->move(mouse->globalPosition().toPoint() - grip_);
            return true;
        }
        if (event->type() == QEvent::MouseButtonRelease && !(static_cast<QMouseEvent*>(event)->buttons() & buttons_))
            end();
        return false;
    }

private:
    void end()
    {
        window_->removeEventFilter(this);
        deleteLater();
    }

    QWidget* window_;
    Qt::MouseButtons buttons_;
    // Where the pointer holds the window, from the window's top-left corner.
    QPoint grip_;
};

// The one pointer makes one drag at a time.
QPointer<PointerDrag> pointer_drag;

} // namespace

namespace modTorvish {

QPointer<Form> FormToDrag;

void unload_all_forms()
{
    // The collection shrinks as windows unload, so walk a copy taken once, last loaded first.
    const QList<Form*> forms = Form::loaded_forms();
    QList<QPointer<Form>> guarded(forms.begin(), forms.end());
    for (qsizetype i = guarded.size() - 1; i >= 0; --i) {
        Form* form = guarded[i];
        if (form && form->is_loaded() && !form->is_unloading())
            form->unload();
    }
}

void drag_form()
{
    if (!FormToDrag)
        return;
    if (QWidget* grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
    QWindow* window = FormToDrag->windowHandle();
    if (!window)
        return;
    delete pointer_drag;
    const Qt::MouseButtons held = QGuiApplication::mouseButtons();
    // The left button moves the window as its title bar does; the other buttons, or a platform
    // without such a move, move it from the pointer's motion.
    if ((held & Qt::LeftButton) && window->startSystemMove())
        return;
    if (held != Qt::NoButton)
        pointer_drag = new PointerDrag(FormToDrag, held);
}

} // namespace modTorvish
