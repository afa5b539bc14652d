/*
 * Each call of message_box goes one of two ways: with the hook installed it records the box and
 * returns an answer at once, otherwise it builds a QMessageBox and waits in exec() until the user
 * closes it. The hook's state is one static object, shared without a lock by message_box and the
 * message_box_hook functions, so they belong on one thread. Answers must be queued after
 * install(), because install() starts with a reset.
 */
#include "platform/MessageBox.h"

#include <QMessageBox>
#include <QPushButton>
#include <QQueue>

namespace {

struct Hook {
    bool installed = false;
    QQueue<MsgAnswer> answers;
    QList<message_box_hook::Shown> shown;
    int unexpected = 0;
};

Hook& hook()
{
    static Hook h;
    return h;
}

QMessageBox::Icon qt_icon(MsgIcon icon)
{
    switch (icon) {
    case MsgIcon::Critical:
        return QMessageBox::Critical;
    case MsgIcon::Question:
        return QMessageBox::Question;
    case MsgIcon::Exclamation:
        return QMessageBox::Warning;
    case MsgIcon::Information:
        return QMessageBox::Information;
    case MsgIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

} // namespace

MsgAnswer message_box(const QString& text, MsgButtons buttons, MsgIcon icon, const QString& title, QWidget* parent)
{
    Hook& h = hook();
    if (h.installed) {
        h.shown.append({text, title, icon, buttons});
        if (!h.answers.isEmpty())
            return h.answers.dequeue();
        ++h.unexpected;
        return buttons == MsgButtons::YesNo ? MsgAnswer::No : MsgAnswer::Ok;
    }

    // NoButton leaves the box without standard buttons, so that the ones added below bring their
    // own Russian texts.
    QMessageBox box(qt_icon(icon), title, text, QMessageBox::NoButton, parent);
    box.setWindowModality(Qt::ApplicationModal);
    if (buttons == MsgButtons::YesNo) {
        QPushButton* yes = box.addButton(QStringLiteral("Да"), QMessageBox::YesRole);
        QPushButton* no = box.addButton(QStringLiteral("Нет"), QMessageBox::NoRole);
        box.setDefaultButton(yes);
        box.setEscapeButton(no);
        box.exec();
        // The clicked button is compared by pointer, since exec() gives no StandardButton for a
        // button added by role. Esc reports the escape button and so comes out as No.
        return box.clickedButton() == yes ? MsgAnswer::Yes : MsgAnswer::No;
    }
    QPushButton* ok = box.addButton(QStringLiteral("ОК"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.exec();
    return MsgAnswer::Ok;
}

namespace message_box_hook {

void install()
{
    reset();
    hook().installed = true;
}

void uninstall()
{
    reset();
    hook().installed = false;
}

bool installed() { return hook().installed; }

void answer_next(MsgAnswer answer) { hook().answers.enqueue(answer); }

int pending_answers() { return int(hook().answers.size()); }

int unexpected() { return hook().unexpected; }

QList<Shown> take_shown()
{
    QList<Shown> shown;
    // The swap empties the record, so the next call returns only boxes shown since this one;
    // queued answers and the unexpected count stay.
    shown.swap(hook().shown);
    return shown;
}

void reset()
{
    Hook& h = hook();
    h.answers.clear();
    h.shown.clear();
    h.unexpected = 0;
}

} // namespace message_box_hook
