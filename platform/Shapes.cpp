#include "platform/Shapes.h"

#include "platform/Colour.h"

#include <QPainter>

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
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
