#pragma once

#include <QLabel>

class QFont;
class QPainter;

// A text label of the windows. Its first line stands the font's Windows ascent below the top, so
// the marks of capitals such as "Й" and "Ё" show whole; the font's typographic ascent, which Qt
// goes by for Tahoma, is lower than they reach and cut their top rows off. The lines after the
// first follow at the font's own line spacing, as in the text boxes. Pictures are shown as any
// label shows them.
class Label : public QLabel {
    Q_OBJECT

public:
    explicit Label(QWidget* parent = nullptr);
    explicit Label(const QString& text, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

    // Draws a text (its own, or another to see where that would go) in the rectangle as the label
    // lays out its text in its own, in its font and the painter's pen, and unclipped: the label
    // itself clips its text to its rectangle.
    void draw_text(QPainter& painter, const QRect& rect, const QString& text) const;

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

// How far below the top of its line the font's Windows ascent puts the baseline, in pixels, or the
// ascent Qt gives the font where the font has no such measure.
int windows_ascent(const QFont& font);
