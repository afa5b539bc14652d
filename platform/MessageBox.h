#pragma once

#include <QList>
#include <QString>

class QWidget;

// The program's one message box: Russian button texts, the first button the default (Enter answers
// Yes, Esc answers No), modal over the whole program.
enum class MsgIcon { None, Critical, Question, Exclamation, Information };
enum class MsgButtons { Ok, YesNo };
enum class MsgAnswer { Ok, Yes, No };

MsgAnswer message_box(const QString& text, MsgButtons buttons, MsgIcon icon, const QString& title,
                      QWidget* parent = nullptr);

// Tests answer boxes instead of a user: while the hook is installed no box is shown; each is
// recorded and answered from the queue (an empty queue answers OK or No and counts as unexpected).
namespace message_box_hook {

struct Shown {
    QString text;
    QString title;
    MsgIcon icon = MsgIcon::None;
    MsgButtons buttons = MsgButtons::Ok;
};

void install();
void uninstall();
bool installed();
void answer_next(MsgAnswer answer);
int pending_answers();
int unexpected();
QList<Shown> take_shown();
void reset();

} // namespace message_box_hook
