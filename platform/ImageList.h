#pragma once

#include <QPixmap>
#include <QStringList>

#include <optional>

// A list of pictures addressed 1 to count, over pictures compiled into the program. Each picture is
// decoded the first time it is asked for: a window that only holds a list (the picture store,
// loaded while the loading screen runs) pays nothing for the pictures it never shows.
class ImageList {
public:
    ImageList() = default;
    explicit ImageList(QStringList resource_paths);

    int count() const { return int(paths_.size()); }
    // The picture at a 1-based index; a null picture outside 1..count or where it cannot be read.
    QPixmap picture(int index) const;

private:
    QStringList paths_;
    mutable QList<std::optional<QPixmap>> pictures_;
};
