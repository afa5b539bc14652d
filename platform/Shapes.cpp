/*
 * Three widgets that paint themselves from their current size at each paint event, so a resize
 * needs no further call. EtchedFrame also works out its caption place and line row from the
 * current font each time, and its painting uses the same line_top() and caption_rect() that
 * callers can ask for.
 */
#include "platform/Shapes.h"

#include "platform/Colour.h"

#include <QFontMetrics>
#include <QPainter>
#include <QRegion>

#include <utility>

namespace {

constexpr quint32 EtchShadow = 0x00808080;
constexpr quint32 EtchLight = 0x00FFFFFF;
// The caption starts this far in from the frame's left edge, with one pixel of air either side.
constexpr int CaptionLeft = 8;
constexpr int CaptionAir = 1;

} // namespace

Line::Line(QWidget* parent, const QString& name, quint32 bgr, LineStyle style)
    : QWidget(parent), colour_(vb_color(bgr)), style_(style)
{
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Line::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QPen pen(colour_, 1);
    if (style_ == LineStyle::Dotted)
        pen.setDashPattern({1, 1});
    painter.setPen(pen);
    // A square place counts as horizontal. Both end points are drawn, hence the minus one.
    if (width() >= height())
        painter.drawLine(0, 0, width() - 1, 0);
    else
        painter.drawLine(0, 0, 0, height() - 1);
}

Outline::Outline(QWidget* parent, const QString& name, quint32 bgr) : QWidget(parent), colour_(vb_color(bgr))
{
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Outline::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(colour_);
    // A one-pixel pen draws a rectangle one pixel wider and higher than its size, so an unshrunk
    // one would lose its right and bottom edges. At 100 by 20 the lines fall on columns 0 and 99,
    // rows 0 and 19.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

EtchedFrame::EtchedFrame(QWidget* parent, const QString& name, QString caption)
    : QWidget(parent), caption_(std::move(caption))
{
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

int EtchedFrame::line_top() const
{
    // A font height of 16 gives row 7, so the dark and light rows 7 and 8 are the middle two of
    // the caption's 16.
    return QFontMetrics(font()).height() / 2 - 1;
}

QRect EtchedFrame::caption_rect() const
{
    const QFontMetrics metrics(font());
    return {CaptionLeft, 0, metrics.horizontalAdvance(caption_), metrics.height()};
}

void EtchedFrame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect caption = caption_rect();
    const int top = line_top();
    const int right = width() - 1;
    const int bottom = height() - 1;

    painter.save();
    if (!caption_.isEmpty()) {
        const QRect gap(caption.left() - CaptionAir, top, caption.width() + 2 * CaptionAir, 2);
        // The gap is clipped out rather than painted over, so what lies beneath the frame shows
        // through. It is two rows high to break both lines; a caption 40 pixels wide leaves
        // columns 7 to 48 free.
        painter.setClipRegion(QRegion(rect()).subtracted(gap));
    }
    // The light line first, one pixel to the lower right; the dark one over it.
    painter.setPen(vb_color(EtchLight));
    painter.drawRect(1, top + 1, right - 1, bottom - top - 1);
    painter.setPen(vb_color(EtchShadow));
    painter.drawRect(0, top, right - 1, bottom - top - 1);
    // Lifts the clip, which would otherwise cut the two gap rows out of the caption text.
    painter.restore();

    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(caption, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, caption_);
}
