/*
 * Works in two passes: the first gives every picture a position and finds the total height, the
 * second creates a sheet of that height and paints titles and pictures on it. Groups come from the
 * part of the path before the first slash. The passes share pointers into the caller's pictures,
 * so nothing is copied.
 */
#include "ContactSheet.h"

#include <QMap>

namespace contact_sheet {

namespace {

constexpr int margin = 12;
constexpr int gap = 6;
constexpr int title_height = 20;
constexpr int sheet_width = 1240;

} // namespace

QImage draw(const art::Pictures& pictures, int zoom)
{
    // Lay the groups out first to know the height.
    QMap<QString, std::vector<const art::Picture*>> groups;
    // QMap iterates in key order, so this list keeps the folders in the order they first appear.
    QStringList order;
    for (const art::Picture& picture : pictures) {
        const QString group = picture.path.section(QLatin1Char('/'), 0, 0);
        if (!groups.contains(group))
            order.append(group);
        groups[group].push_back(&picture);
    }
    struct Placed {
        const art::Picture* picture;
        QPoint at;
    };
    std::vector<Placed> placed;
    std::vector<std::pair<QString, int>> titles;
    int y = margin;
    for (const QString& group : order) {
        titles.emplace_back(group, y);
        y += title_height;
        int x = margin, row_height = 0;
        for (const art::Picture* picture : groups[group]) {
            const QSize size = picture->image.size() * zoom;
            // At zoom 2 a 64-pixel face is 128 wide and steps by 134, so nine fit before the limit
            // of 1228. The second test keeps an oversized picture from wrapping off a row that is
            // still empty.
            if (x + size.width() > sheet_width - margin && x > margin) {
                x = margin;
                y += row_height + gap;
                row_height = 0;
            }
            placed.push_back({picture, QPoint(x, y)});
            x += size.width() + gap;
            row_height = std::max(row_height, size.height());
        }
        y += row_height + margin;
    }

    QImage sheet = art::canvas(sheet_width, y, QColor(214, 216, 222));
    QPainter painter(&sheet);
    painter.setFont(art::tahoma(13, true));
    painter.setPen(art::ink);
    for (const auto& [group, top] : titles)
        painter.drawText(QRect(margin, top, 400, title_height), Qt::AlignLeft | Qt::AlignVCenter, group);
    for (const Placed& item : placed) {
        const QImage& image = item.picture->image;
        painter.drawImage(QRect(item.at, image.size() * zoom), image);
    }
    return sheet;
}

} // namespace contact_sheet
