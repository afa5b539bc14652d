#pragma once

#include "platform/Label.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QStringList>
#include <QWidget>

// The first and the last row of an image that hold any ink, a pixel darker than white; -1 and -1
// for a blank image.
inline std::pair<int, int> ink_rows(const QImage& image)
{
    int top = -1;
    int bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 255) {
                top = top < 0 ? y : top;
                bottom = y;
                break;
            }
        }
    }
    return {top, bottom};
}

// The text drawn in black on white with room all round, so that nothing of it is cut.
inline QImage drawn_whole(const QFont& font, const QString& text)
{
    const QFontMetrics metrics(font);
    QImage image(metrics.horizontalAdvance(text) + 40, 3 * metrics.height() + 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(20, 20 + metrics.height() + metrics.ascent(), text);
    painter.end();
    return image;
}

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
        if (const auto* house = qobject_cast<const Label*>(label))
            house->draw_text(painter, label->contentsRect().translated(Margin, Margin));
        else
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

// The text labels of a window that cut their text at their top or bottom edge: each shown label is
// drawn as it lays out its text, unclipped, and every dark pixel must lie in the label's own rows,
// the marks over capitals at its top and the tails of letters at its bottom. A text label that is
// not one of the windows' own labels places its text by other rules, and is named as such. Button
// captions belong to their buttons.
inline QStringList labels_cutting_their_text(const QWidget* window)
{
    constexpr int Margin = 24;
    QStringList cutting;
    const auto in_a_button = [window](const QWidget* widget) {
        for (; widget && widget != window; widget = widget->parentWidget()) {
            if (widget->inherits("ZelkButton"))
                return true;
        }
        return false;
    };
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (!label->isVisibleTo(window) || label->text().isEmpty() || in_a_button(label))
            continue;
        const auto* house = qobject_cast<const Label*>(label);
        if (!house) {
            cutting << label->objectName() + QStringLiteral(": not one of the windows' own labels");
            continue;
        }
        QImage image(label->width() + 2 * Margin, label->height() + 2 * Margin, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setPen(Qt::black);
        house->draw_text(painter, label->contentsRect().translated(Margin, Margin));
        painter.end();
        int top = image.height();
        int bottom = -1;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (qGray(image.pixel(x, y)) < 160) {
                    top = std::min(top, y);
                    bottom = y;
                }
            }
        }
        if (bottom >= 0 && (top < Margin || bottom >= Margin + label->height()))
            cutting << QStringLiteral("%1 \"%2\": ink in rows %3 to %4 of a label %5 px high")
                           .arg(label->objectName(), label->text(), QString::number(top - Margin),
                                QString::number(bottom - Margin), QString::number(label->height()));
    }
    return cutting;
}
