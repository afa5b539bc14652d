/*
 * Composes three scenes on one grey sheet: the main window at the left, the loading screen at the
 * right and a panel of logos and result marks below it. Pictures are looked up by path in the
 * finished set, and the words are painted over them. Each scene saves the painter, moves the
 * origin to its own corner and restores it, so coordinates inside a scene count from that corner.
 */
#include "Preview.h"

namespace preview {

namespace {

using namespace art;

// The path must match exactly. An unknown one gives a null image, which QPainter skips, so a
// missing picture shows as a gap and not as an error.
QImage find(const Pictures& pictures, const QString& path)
{
    for (const Picture& picture : pictures)
        if (picture.path == path)
            return picture.image;
    return QImage();
}

// Point sizes of the windows at 96 dots per inch.
qreal px(qreal points)
{
    // For example, 8.25 points become 11 pixels, 9.75 become 13 and 14.25 become 19.
    return points * 96 / 72;
}

// Leaves its font and pen set on the painter, so code that draws lines afterwards must set its own
// pen. Passing flags replaces the defaults, word wrap included.
void text(QPainter& painter, const QRect& rect, const QString& words, qreal points, bool bold, const QColor& colour,
          int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap)
{
    painter.setFont(tahoma(px(points), bold));
    painter.setPen(colour);
    painter.drawText(rect, flags, words);
}

} // namespace

QImage draw(const Pictures& pictures, const QString& idle_text)
{
    QImage sheet = canvas(1100, 760, QColor(214, 216, 222));
    QPainter painter(&sheet);
    prepare(painter);

    // The main window's upper part, as the main window lays it out.
    painter.save();
    painter.translate(10, 10);
    painter.fillRect(QRect(0, 0, 552, 445), white);
    painter.drawImage(0, 0, find(pictures, QStringLiteral("main/header.png")));
    // The header is 111 high, so the one-pixel strip sits directly under it and the idle picture
    // starts at 112.
    painter.drawImage(0, 111, find(pictures, QStringLiteral("main/strip.png")));
    painter.drawImage(111, 112, find(pictures, QStringLiteral("main/begin.png")));
    painter.drawImage(381, 120, find(pictures, QStringLiteral("main/man.png")));
    text(painter, QRect(4, 2, 54, 10), QStringLiteral("2.01 (бета)"), 6, false, QColor(44, 82, 124));
    text(painter, QRect(104, 32, 61, 46), QStringLiteral("Velmora"), 9.75, true, grey);
    text(painter, QRect(206, 26, 224, 17), QStringLiteral("1. Логически не связанный текст"), 9.75, true, grey);
    text(painter, QRect(206, 43, 220, 48),
         QStringLiteral("Запомните 20 слов за 40 секунд, а затем впишите их по порядку в пустые поля."), 8.25, false,
         Qt::black);
    // Stays inside the quotation box that the header picture has at 457, 5 with a size of 90 ×
    // 102.
    text(painter, QRect(463, 10, 79, 95),
         QStringLiteral("Память это основа личности, поэтому развивать ее очень важно /Варнел/"), 8.25, false, grey);
    text(painter, QRect(16, 130, 344, 299), idle_text, 9.75, false, grey);
    // The half-pixel origin centres the one-pixel pen on whole pixels, so the frame stays crisp.
    painter.setPen(QPen(QColor(132, 174, 231), 1));
    painter.drawRect(QRectF(381.5, 353.5, 160, 77));
    painter.restore();

    // The loading screen with its texts and a bar drawn from the atlas as the loading screen does.
    painter.save();
    painter.translate(580, 10);
    painter.drawImage(0, 0, find(pictures, QStringLiteral("splash/background.png")));
    text(painter, QRect(193, 119, 214, 70), QStringLiteral("Автор: Torvish\nВерсия: 2.01 (бета)"), 8.25, false, blue);
    text(painter, QRect(77, 210, 355, 21), QStringLiteral("Пожалуйста, немного подождите: идет загрузка..."), 8.25,
         false, deep);
    text(painter, QRect(79, 234, 57, 20), QStringLiteral(" 65%"), 12, true, deep, Qt::AlignCenter);
    const QImage atlas = find(pictures, QStringLiteral("splash/progress.png"));
    constexpr int bar_width = 295;
    // The bar is put together in an image of its own, so its pieces can be placed from 0, 0 before
    // the whole is laid on the splash.
    QImage bar = canvas(bar_width, 19, white);
    {
        QPainter bar_painter(&bar);
        bar_painter.drawImage(QRect(0, 0, 4, 19), atlas, QRect(0, 0, 4, 19));
        // Only the middle is stretched: atlas columns 4 to 13 fill 286 pixels between the left end
        // of 4 and the right end of 5, together 295.
        bar_painter.drawImage(QRect(4, 0, bar_width - 9, 19), atlas, QRect(4, 0, 10, 19));
        bar_painter.drawImage(QRect(bar_width - 5, 0, 5, 19), atlas, QRect(14, 0, 5, 19));
        // Blocks stand 10 apart. Those at 4 to 194 give 20 filled ones, and the one at 284 is the
        // last of the 29 places, showing how a block meets the right end.
        for (int x = 4; x <= 284; x += 10)
            if (x < 200 || x == 284)
                bar_painter.drawImage(QRect(x, 4, 8, 12), atlas, QRect(23, 5, 8, 12));
    }
    painter.drawImage(147, 235, bar);
    painter.restore();

    // The logos beside the titles of their windows.
    painter.save();
    painter.translate(580, 330);
    painter.fillRect(QRect(0, 0, 500, 200), white);
    painter.drawImage(6, 5, find(pictures, QStringLiteral("options/logo.png")));
    text(painter, QRect(60, 3, 172, 22), QStringLiteral("Опции"), 14.25, true, QColor(45, 84, 128));
    painter.drawImage(10, 59, find(pictures, QStringLiteral("help/logo.png")));
    text(painter, QRect(60, 55, 172, 22), QStringLiteral("Помощь"), 14.25, true, QColor(45, 84, 128));
    painter.drawImage(11, 118, find(pictures, QStringLiteral("help/bullet.png")));
    text(painter, QRect(35, 114, 150, 17), QStringLiteral("Начало"), 9.75, true, deep);
    painter.drawImage(7, 150, find(pictures, QStringLiteral("relax/logo.png")));
    text(painter, QRect(55, 148, 172, 26), QStringLiteral("Я устал..."), 14.25, true, QColor(45, 84, 128));
    // Result marks over two faces.
    painter.drawImage(300, 20, find(pictures, QStringLiteral("faces/men_03.png")));
    // A mark is 50 wide and a face 64, so an offset of 7 each way centres it. The face has to be
    // drawn first.
    painter.drawImage(307, 27, find(pictures, QStringLiteral("main/yes.png")));
    painter.drawImage(380, 20, find(pictures, QStringLiteral("faces/women_07.png")));
    painter.drawImage(387, 27, find(pictures, QStringLiteral("main/no.png")));
    painter.drawImage(300, 110, find(pictures, QStringLiteral("main/clock.png")));
    painter.restore();
    return sheet;
}

} // namespace preview
