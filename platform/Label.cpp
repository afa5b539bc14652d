#include "platform/Label.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>
#include <QRawFont>
#include <QStyle>
#include <QStyleOption>
#include <QtEndian>

#include <algorithm>

namespace {

// Where a TrueType face keeps its Windows ascent (usWinAscent in the OS/2 table) and the units it
// counts it in (unitsPerEm in the head table).
constexpr qsizetype WinAscentOffset = 74;
constexpr qsizetype UnitsPerEmOffset = 18;

} // namespace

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
    const int flags = int(QStyle::visualAlignment(layoutDirection(), alignment())) | Qt::TextDontClip |
                      (wordWrap() ? Qt::TextWordWrap : 0);
    return {rect.adjusted(0, first_line_drop(), 0, 0), flags, text};
}

void Label::draw_text(QPainter& painter, const QRect& rect, const QString& text) const
{
    const Placed at = placed(rect, text);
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
    const int height = QFontMetrics(font())
                           .boundingRect(0, 0, text_width, 0, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text())
                           .height();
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
