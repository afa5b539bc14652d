#pragma once

#include <QPixmap>
#include <QStringList>

// A list of pictures addressed 1 to count, over pictures compiled into the program.
class ImageList {
public:
    ImageList() = default;
    explicit ImageList(const QStringList& resource_paths);

    int count() const { return int(pictures_.size()); }
    // The picture at a 1-based index; a null picture outside 1..count.
    QPixmap picture(int index) const;

private:
    QList<QPixmap> pictures_;
};
