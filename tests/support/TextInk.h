#pragma once

#include <algorithm>
#include <cmath>

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QStringList>
#include <QWidget>

// The bold labels of a window whose drawn letters reach outside the label: each label's text is
// drawn as the label places it (alignment, word wrap, "&" marks of button captions), but unclipped,
// and every dark pixel must lie inside the label or on the one pixel around it, where the smoothed
// edge of a thickened stroke may fall when the text fills its label. Gives "name: where the ink
// lies" for each one that does not fit. Only plain-text labels that are shown count.
inline QStringList bold_text_outside_its_label(const QWidget* window)
{
    constexpr int Margin = 24;
    QStringList outside;
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (!label->isVisibleTo(window) || !label->font().bold() || label->text().isEmpty() ||
            label->textFormat() == Qt::RichText || Qt::mightBeRichText(label->text()))
            continue;
        int flags = int(label->alignment()) | Qt::TextDontClip;
        if (label->wordWrap())
            flags |= Qt::TextWordWrap;
        // A button's caption sets the letter after "&" underlined instead of showing the "&".
        flags |= label->buddy() || label->text().contains(QLatin1Char('&')) ? Qt::TextShowMnemonic : 0;
        // A text that the layout makes wider than its label (the first exercise's title is 225 px in
        // 224) is cut by the label at its own advance whatever the face; it must still end there.
        const int width = label->wordWrap()
                              ? label->width()
                              : std::max(label->width(),
                                         int(std::ceil(QFontMetricsF(label->font()).horizontalAdvance(label->text()))));
        const QRect inside = QRect(Margin, Margin, width, label->height()).adjusted(-1, -1, 1, 1);
        QImage image(label->width() + 2 * Margin, label->height() + 2 * Margin, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setFont(label->font());
        painter.setPen(Qt::black);
        painter.drawText(label->contentsRect().translated(Margin, Margin), flags, label->text());
        painter.end();
        QRect ink;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (qGray(image.pixel(x, y)) < 160)
                    ink |= QRect(x, y, 1, 1);
            }
        }
        if (!ink.isNull() && !inside.contains(ink)) {
            const QRect where = ink.translated(-Margin, -Margin);
            outside << QStringLiteral("%1 \"%2\": ink at %3,%4 %5x%6 in a label of %7x%8")
                           .arg(label->objectName(), label->text())
                           .arg(where.x())
                           .arg(where.y())
                           .arg(where.width())
                           .arg(where.height())
                           .arg(label->width())
                           .arg(label->height());
        }
    }
    return outside;
}
