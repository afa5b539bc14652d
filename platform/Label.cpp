#include "platform/Label.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>
#include <QRawFont>
#include <QStyle>
#include <QStyleOption>
#include <QTextBoundaryFinder>
#include <QtEndian>

#include <algorithm>

namespace {

constexpr QChar Space = u' ';

// Where a TrueType face keeps its Windows ascent (usWinAscent in the OS/2 table) and the units it
// counts it in (unitsPerEm in the head table).
constexpr qsizetype WinAscentOffset = 74;
constexpr qsizetype UnitsPerEmOffset = 18;

// Breaks one paragraph (a text without line breaks) into lines no wider than width, at the spaces
// between words; the spaces at a break belong to neither line. A word too wide for a whole line is
// broken after its last grapheme that fits, one grapheme at least. The paragraph's leading spaces
// stay in front of its first word. Stops once lines holds max_lines, unless max_lines is negative.
void wrap_paragraph(const QString& paragraph, const QFontMetricsF& metrics, qreal width, qsizetype max_lines,
                    QStringList& lines)
{
    const auto full = [&] { return max_lines >= 0 && lines.size() >= max_lines; };
    const auto fits = [&](qsizetype from, qsizetype to) {
        return metrics.horizontalAdvance(paragraph.mid(from, to - from)) <= width;
    };
    // A word alone on its line may reach past the width by the room after its last letter: it is
    // broken only where its letters themselves would be cut ("10)" keeps its bracket).
    const auto letters_fit = [&](qsizetype from, qsizetype to) {
        return metrics.boundingRect(paragraph.mid(from, to - from)).right() <= width;
    };
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, paragraph);
    const auto grapheme_end = [&](qsizetype from) {
        graphemes.setPosition(from);
        const qsizetype end = graphemes.toNextBoundary();
        return end > from ? end : from + 1;
    };

    const qsizetype size = paragraph.size();
    const qsizetype lines_before = lines.size();
    qsizetype line_start = 0; // the line so far: [line_start, line_end) while it holds a word
    qsizetype line_end = 0;
    bool holds = false;
    qsizetype next = 0;
    for (;;) {
        qsizetype from = next;
        while (from < size && paragraph[from] == Space)
            ++from;
        if (from == size)
            break;
        qsizetype to = paragraph.indexOf(Space, from);
        if (to < 0)
            to = size;
        next = to;
        if (holds && fits(line_start, to)) {
            line_end = to;
            continue;
        }
        if (holds) {
            lines << paragraph.mid(line_start, line_end - line_start);
            if (full())
                return;
        }
        // The word begins a line; what of it does not fit goes on to the lines below.
        line_start = lines.size() == lines_before ? 0 : from;
        while (line_start < to && !letters_fit(line_start, to)) {
            qsizetype cut = grapheme_end(line_start);
            while (cut < to) {
                const qsizetype longer = grapheme_end(cut);
                if (longer > to || !letters_fit(line_start, longer))
                    break;
                cut = longer;
            }
            lines << paragraph.mid(line_start, cut - line_start);
            if (full())
                return;
            line_start = cut;
        }
        holds = line_start < to;
        line_end = to;
    }
    if (holds)
        lines << paragraph.mid(line_start, line_end - line_start);
    else if (lines.size() == lines_before)
        lines << QString();
}

// The lines a label shows its text in when it is wrapped at the width (or not wrapped at all), at
// most max_lines of them unless max_lines is negative.
QStringList label_lines(const QString& text, const QFont& font, qreal width, bool word_wrap, qsizetype max_lines = -1)
{
    // A CR shows as a space in a label, so it is a place to break as well.
    QString plain = text;
    plain.replace(u'\r', Space);
    const QFontMetricsF metrics(font);
    QStringList lines;
    for (const QString& paragraph : plain.split(u'\n')) {
        if (max_lines >= 0 && lines.size() >= max_lines)
            break;
        if (word_wrap)
            wrap_paragraph(paragraph, metrics, width, max_lines, lines);
        else
            lines << paragraph;
    }
    return lines;
}

// How far below the top of its line the font's Windows ascent puts the baseline, in pixels, or the
// ascent Qt gives the font where the font has no such measure.
int windows_ascent(const QFont& font)
{
    // The units come from the face's own header: for a face drawn from its bitmaps, as MS Sans Serif
    // is, Qt counts its em in pixels.
    const QRawFont face = QRawFont::fromFont(font);
    const QByteArray os2 = face.isValid() ? face.fontTable("OS/2") : QByteArray();
    const QByteArray head = face.isValid() ? face.fontTable("head") : QByteArray();
    if (os2.size() < WinAscentOffset + 2 || head.size() < UnitsPerEmOffset + 2)
        return QFontMetrics(font).ascent();
    const auto ascent = qFromBigEndian<quint16>(os2.constData() + WinAscentOffset);
    const auto units_per_em = qFromBigEndian<quint16>(head.constData() + UnitsPerEmOffset);
    if (units_per_em == 0)
        return QFontMetrics(font).ascent();
    return qRound(ascent * face.pixelSize() / units_per_em);
}

} // namespace

Label::Label(QWidget* parent) : Label(QString(), parent) {}

Label::Label(const QString& text, QWidget* parent) : QLabel(parent)
{
    // The windows show their texts as written: a "<" in a help section is not the start of a tag.
    setTextFormat(Qt::PlainText);
    setText(text);
}

bool Label::shows_text() const
{
    // A label given a picture has no text; one set to rich text is left to QLabel.
    return !text().isEmpty() && textFormat() != Qt::RichText &&
           !(textFormat() == Qt::AutoText && Qt::mightBeRichText(text()));
}

QRect Label::text_rect() const
{
    return contentsRect().adjusted(margin(), margin(), -margin(), -margin());
}

int Label::first_line_drop() const
{
    return std::max(0, windows_ascent(font()) - QFontMetrics(font()).ascent());
}

Label::Placed Label::placed(const QRect& rect, const QString& text) const
{
    QString shown = text;
    if (wordWrap()) {
        // Lines below the label cannot show; a long help text is broken only as far as it shows.
        const qsizetype room = rect.height() / std::max(1, QFontMetrics(font()).lineSpacing()) + 2;
        shown = label_lines(text, font(), rect.width(), true, room).join(u'\n');
    }
    const int flags = int(QStyle::visualAlignment(layoutDirection(), alignment())) | Qt::TextDontClip;
    return {rect.adjusted(0, first_line_drop(), 0, 0), flags, shown};
}

void Label::draw_text(QPainter& painter, const QRect& rect) const
{
    const Placed at = placed(rect, text());
    painter.save();
    painter.setFont(font());
    painter.drawText(at.rect, at.flags, at.text);
    painter.restore();
}

void Label::paintEvent(QPaintEvent* event)
{
    if (!shows_text()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    const QRect rect = text_rect();
    const Placed at = placed(rect, text());
    QStyleOption option;
    option.initFrom(this);
    painter.setClipRect(rect, Qt::IntersectClip);
    style()->drawItemText(&painter, at.rect, at.flags, option.palette, isEnabled(), at.text, foregroundRole());
}

int Label::heightForWidth(int width) const
{
    if (!shows_text() || !wordWrap())
        return QLabel::heightForWidth(width);
    const QMargins margins = contentsMargins();
    const int text_width = width - margins.left() - margins.right() - 2 * margin();
    const QString shown = label_lines(text(), font(), text_width, true).join(u'\n');
    const int height =
        QFontMetrics(font()).boundingRect(0, 0, text_width, 0, Qt::AlignLeft | Qt::AlignTop, shown).height();
    return height + first_line_drop() + margins.top() + margins.bottom() + 2 * margin();
}

QSize Label::sizeHint() const
{
    QSize size = QLabel::sizeHint();
    if (shows_text()) {
        if (wordWrap())
            size.setHeight(heightForWidth(size.width()));
        else
            size.rheight() += first_line_drop();
    }
    return size;
}

QSize Label::minimumSizeHint() const
{
    QSize size = QLabel::minimumSizeHint();
    if (shows_text())
        size.rheight() += first_line_drop();
    return size;
}
