/*
 * Draws ZelkButton controls at rest and held down, and writes them as single PNG files and as two
 * overview sheets. Each button is created on a hidden host window, placed, shown, photographed by
 * shoot and deleted before the next one is made. The first pass runs through the appearance
 * numbers in two styles and collects the images in rows for a labelled gallery. The second pass
 * uses a fixed table of captions, sizes and colours and paints straight into a two-column strip.
 */
#include "tools/snapshot/Shots.h"

#include "controls/ZelkButton.h"
#include "platform/Colour.h"
#include "platform/Fonts.h"
#include "platform/Geometry.h"

#include <QCoreApplication>
#include <QDir>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

#include <optional>

namespace {

// A small icon for the icon styles: the program's own if it is built in, else a drawn one.
QPixmap sample_icon()
{
    // A pixmap loaded from a missing resource is null rather than an error, so the gallery can
    // still be made when the program's pictures are not linked in.
    QPixmap icon(QStringLiteral(":/pictures/app/icon_16.png"));
    if (!icon.isNull())
        return icon;
    QImage drawn(16, 16, QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    QPainter p(&drawn);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(vb_color(0x00603010), 1.5));
    p.setBrush(vb_color(0x0040C0F0));
    p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    p.setPen(QPen(vb_color(0x00603010), 2));
    p.drawLine(QPointF(8, 4.5), QPointF(8, 8.5));
    p.drawLine(QPointF(8, 8.5), QPointF(10.5, 10));
    return QPixmap::fromImage(drawn);
}

// Delivers a left-button event to the middle of the widget directly, without a real pointer. On
// release the set of held buttons is empty, as Qt reports it, because the button that caused the
// event is no longer down.
void send_mouse(QWidget* target, QEvent::Type type)
{
    const QPointF at(target->width() / 2.0, target->height() / 2.0);
    QMouseEvent event(type, at, target->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
}

struct Look {
    QImage raised;
    QImage pressed;
};

// The button as it shows at rest and while the mouse holds it down on its face.
Look shoot(ZelkButton* button)
{
    Look look;
    look.raised = button->grab().toImage();
    // The press goes to the child named Pic1, not to the button itself. The child must exist,
    // since the pointer is used without a test.
    auto* face = button->findChild<QWidget*>(QStringLiteral("Pic1"));
    send_mouse(face, QEvent::MouseButtonPress);
    look.pressed = button->grab().toImage();
    // The release follows the second grab, because the pressed look lasts only while the mouse is
    // held.
    send_mouse(face, QEvent::MouseButtonRelease);
    return look;
}

constexpr int Margin = 16;
constexpr int LabelWidth = 150;
constexpr int Gap = 14;

} // namespace

void shoot_buttons(const QString& out_dir)
{
    const QString folder = out_dir + QStringLiteral("/buttons");
    QDir().mkpath(folder);
    const QPixmap icon = sample_icon();

    QWidget host;
    // The host counts as shown, so its children can be laid out and become visible, but no window
    // appears on the screen.
    host.setAttribute(Qt::WA_DontShowOnScreen);
    host.resize(400, 100);
    host.show();

    // Every scheme in both styles, raised and pressed, with a vertical face gradient.
    struct Row {
        QString title;
        std::array<QImage, 4> cells;
    };
    std::vector<Row> rows;
    for (int appearance = 0; appearance <= 15; ++appearance) {
        Row row;
        row.title = appearance == ZelkButton::AppearanceCustom ? QStringLiteral("15 (custom)")
                                                               : QStringLiteral("Appearance %1").arg(appearance);
        for (int style = 0; style <= 1; ++style) {
            auto* button = make_house_button(&host, QStringLiteral("&Помощь"), 9.75, 0x00ECCFC6, 2);
            // The custom scheme is left as make_house_button set it up; the other numbers replace
            // that scheme.
            if (appearance != ZelkButton::AppearanceCustom)
                button->setAppearance(appearance);
            button->setStyle(style);
            button->setButtonIcon(icon);
            place(button, 0, 0, 2490, 435);
            button->show();
            const Look look = shoot(button);
            // Cells are ordered by style, then by state: style 0 fills 0 and 1, style 1 fills 2
            // and 3. The column heads further down rely on this order.
            row.cells[std::size_t(style * 2)] = look.raised;
            row.cells[std::size_t(style * 2 + 1)] = look.pressed;
            // The number is padded to two digits so that the files sort in order; appearance 3 in
            // style 0 gives appearance_03_inline_raised.png.
            const QString stem = QStringLiteral("%1/appearance_%2_%3_")
                                     .arg(folder)
                                     .arg(appearance, 2, 10, QLatin1Char('0'))
                                     .arg(style == 0 ? QStringLiteral("inline") : QStringLiteral("panel"));
            look.raised.save(stem + QStringLiteral("raised.png"));
            look.pressed.save(stem + QStringLiteral("pressed.png"));
            // Removes the button from the host at once, so the next one at the same position is
            // not drawn among leftovers.
            delete button;
        }
        rows.push_back(std::move(row));
    }

    // One image can stand for the cell size because the buttons of this pass are all placed with
    // the same width and height.
    const QSize cell = rows.front().cells.front().size();
    const int header = 30;
    // Each column and row carries its own gap, including the last, so the right and bottom edges
    // are a Gap wider than the Margin.
    QImage sheet(Margin * 2 + LabelWidth + 4 * (cell.width() + Gap),
                 Margin * 2 + header + int(rows.size()) * (cell.height() + Gap), QImage::Format_RGB32);
    sheet.fill(vb_color(0x00F4F0EE));
    QPainter p(&sheet);
    p.setFont(fonts::tahoma(9));
    p.setPen(vb_color(0x00424142));
    const std::array<QString, 4> heads{QStringLiteral("inline, raised"), QStringLiteral("inline, pressed"),
                                       QStringLiteral("icon panel, raised"), QStringLiteral("icon panel, pressed")};
    for (std::size_t c = 0; c < heads.size(); ++c)
        p.drawText(QRect(Margin + LabelWidth + int(c) * (cell.width() + Gap), Margin, cell.width(), header),
                   Qt::AlignLeft | Qt::AlignVCenter, heads[c]);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const int y = Margin + header + int(r) * (cell.height() + Gap);
        p.drawText(QRect(Margin, y, LabelWidth, cell.height()), Qt::AlignLeft | Qt::AlignVCenter, rows[r].title);
        for (std::size_t c = 0; c < 4; ++c)
            p.drawImage(Margin + LabelWidth + int(c) * (cell.width() + Gap), y, rows[r].cells[c]);
    }
    // Painting must end before the image is saved, and the painter would otherwise stay active
    // until the function returns.
    p.end();
    sheet.save(out_dir + QStringLiteral("/buttons_gallery.png"));

    // The program's own buttons as their windows set them up.
    struct House {
        const char* caption;
        double points;
        quint32 bottom;
        std::optional<qint32> gradient;
        double width;
        double height;
    };
    const std::array<House, 8> house{{
        {"&Опции", 9.75, 0x00DCC5B4, 2, 1575, 375},
        {"&Помощь", 9.75, 0x00ECCFC6, 2, 1575, 375},
        {"&Я устал", 9.75, 0x00ECCFC6, 2, 1575, 375},
        {"&Выход", 9.75, 0x00DCC5B4, 2, 1575, 375},
        {"Начать упражнение", 8.25, 0x00DCC5B4, std::nullopt, 2490, 345},
        {"Начать досрочно", 8.25, 0x00DCC5B4, std::nullopt, 2490, 345},
        {"<<", 8.25, 0x00DCC5B4, std::nullopt, 615, 345},
        {"Начать игру", 9.75, 0x00ECCFC6, 2, 1695, 405},
    }};
    // Cells are 190 by 30 pixels apart from the gap, so the sheet is 32 + 2 * 204 = 440 wide and
    // 32 + 8 * 44 = 384 high. A larger button in the table would need these numbers changed here
    // and in the drawing below.
    QImage strip(Margin * 2 + 2 * (190 + Gap), Margin * 2 + int(house.size()) * (30 + Gap), QImage::Format_RGB32);
    strip.fill(vb_color(0x00F4F0EE));
    QPainter sp(&strip);
    for (std::size_t i = 0; i < house.size(); ++i) {
        const House& h = house[i];
        auto* button = make_house_button(&host, QString::fromUtf8(h.caption), h.points, h.bottom, h.gradient);
        place(button, 0, 0, h.width, h.height);
        button->show();
        const Look look = shoot(button);
        // Row 2 starts at 16 + 2 * 44 = 104, and the pressed picture always starts at x = 16 + 190
        // + 14 = 220.
        const int y = Margin + int(i) * (30 + Gap);
        sp.drawImage(Margin, y, look.raised);
        sp.drawImage(Margin + 190 + Gap, y, look.pressed);
        delete button;
    }
    sp.end();
    strip.save(out_dir + QStringLiteral("/buttons_house.png"));
}
