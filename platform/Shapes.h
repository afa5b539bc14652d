#pragma once

#include <QColor>
#include <QWidget>

// Drawn decorations of a window: they take no mouse input, so what lies under them stays clickable.

enum class LineStyle {
    Solid,
    Dotted, // every other pixel
};

// A line of one pixel along the longer side of its place, horizontal or vertical.
class Line : public QWidget {
public:
    Line(QWidget* parent, const QString& name, quint32 bgr, LineStyle style);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor colour_;
    LineStyle style_;
};

// A one-pixel rectangle along the edges of its place.
class Outline : public QWidget {
public:
    Outline(QWidget* parent, const QString& name, quint32 bgr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor colour_;
};
