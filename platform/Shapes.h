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

// A frame of the classic kind around its place: an etched line all round, dark grey with a white
// line beside it towards the lower right, and a caption set on the top line, in the frame's font
// and text colour, over whatever lies beneath.
class EtchedFrame : public QWidget {
public:
    EtchedFrame(QWidget* parent, const QString& name, QString caption);

    // The row of the top line, which runs through the middle of the caption's height.
    int line_top() const;
    // Where the caption stands; the top line leaves it free.
    QRect caption_rect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
};
