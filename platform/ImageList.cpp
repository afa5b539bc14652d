/*
 * Hands out pictures by 1-based index, decoding each on first request and keeping the result, even
 * a null one.
 */
#include "platform/ImageList.h"

#include <utility>

ImageList::ImageList(QStringList resource_paths) : paths_(std::move(resource_paths))
{
    pictures_.resize(paths_.size());
}

QPixmap ImageList::picture(int index) const
{
    if (index < 1 || index > count())
        return {};
    std::optional<QPixmap>& picture = pictures_[index - 1];
    if (!picture)
        picture = QPixmap(paths_.at(index - 1));
    return *picture;
}
