#pragma once

#include <QString>
#include <QStringView>

class QPlainTextEdit;
class QTextEdit;

// The text of a multi-line text box, which breaks its lines at spaces and a word too long for a
// line anywhere in it. Qt looks for the end of such a word again for every line that the word fills,
// so the time grows with the square of the word's length: a word of two million characters keeps
// the window busy for minutes. A text that holds so much of such words is broken anywhere instead,
// in time that grows with its length; every other text breaks as before.
namespace wrapped_text {

// Whether breaking the text at spaces would take too long for its words too long for a line.
bool breaks_anywhere(QStringView text);

// Puts the text into the box, broken at spaces or anywhere as the text needs, and lays it out once.
void set_plain_text(QTextEdit* box, const QString& text);
void set_plain_text(QPlainTextEdit* box, const QString& text);

} // namespace wrapped_text
