#include "app/modTorvishForms.h"

#include "platform/Form.h"

#include <QPointer>
#include <QWindow>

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
    if (QWindow* window = FormToDrag->windowHandle())
        window->startSystemMove();
}

} // namespace modTorvish
