#include "platform/WrappedText.h"

#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextOption>

namespace wrapped_text {

namespace {

// A word of up to this many characters fills a few lines at most, so finding its end again for
// each of them costs a few times its length.
constexpr qsizetype LongestShortWord = 128;
// Past this sum of the squares of the longer words' lengths (as much as one word of 16,384
// characters) their breaking would be noticed.
constexpr qint64 LongWordBudget = qint64(16384) * 16384;

// Only these characters surely end Qt's search for the end of a word; anything else counts as part
// of the word, so a text never takes longer than this reckons.
bool ends_word(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == QChar::ParagraphSeparator;
}

// The box is emptied first, so that a new way of breaking has no old text to lay out again. The
// document then takes the text itself: the box's setPlainText would also give the whole text the
// cursor's character format, which lays a long text out at a third more cost, and a box of plain
// text in its own font has no format to give. The cursor, pushed to the end by the text, goes back
// to the start with the view, as after the box's own setPlainText.
template <class Box> void set_box_text(Box* box, const QString& text)
{
    const QTextOption::WrapMode mode =
        breaks_anywhere(text) ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere;
    box->clear();
    if (box->wordWrapMode() != mode)
        box->setWordWrapMode(mode);
    box->document()->setPlainText(text);
    box->moveCursor(QTextCursor::Start);
}

} // namespace

bool breaks_anywhere(QStringView text)
{
    qint64 cost = 0;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !ends_word(text[i]))
            continue;
        const qint64 length = i - start;
        if (length > LongestShortWord) {
            cost += length * length;
            if (cost > LongWordBudget)
                return true;
        }
        start = i + 1;
    }
    return false;
}

void set_plain_text(QTextEdit* box, const QString& text)
{
    set_box_text(box, text);
}

void set_plain_text(QPlainTextEdit* box, const QString& text)
{
    set_box_text(box, text);
}

} // namespace wrapped_text
