#pragma once

#include <QLabel>

class QPainter;

// A text label of the windows:
// - its first line stands the font's Windows ascent below the top, so the marks of capitals such as
//   "Й" and "Ё" show whole; the font's typographic ascent, which Qt goes by for Tahoma, is lower than
//   they reach and cut their top rows off. The lines after the first follow at the font's own line
//   spacing, as in the text boxes;
// - a wrapped text breaks its lines at spaces only: a "/" or a "-" inside a word ends no line
//   ("/Варнел/" stays whole), and a word whose letters do not fit on a whole line is broken after
//   the last letter that fits;
// - "\n" and CR LF begin a new line, a lone CR reads as a space, and "&" shows as itself.
// Pictures are shown as any label shows them.
class Label : public QLabel {
    Q_OBJECT

public:
    explicit Label(QWidget* parent = nullptr);
    explicit Label(const QString& text, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

    // Draws the text laid out in the rectangle as the label lays it out in its own, in its font and
    // the painter's pen, and unclipped: the label itself clips its text to its rectangle.
    void draw_text(QPainter& painter, const QRect& rect) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Placed {
        QRect rect;
        int flags;
        QString text;
    };
    bool shows_text() const;
    QRect text_rect() const;
    Placed placed(const QRect& rect, const QString& text) const;
    int first_line_drop() const;
};
