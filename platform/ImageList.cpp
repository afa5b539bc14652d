#include "platform/ImageList.h"

ImageList::ImageList(const QStringList& resource_paths)
{
    pictures_.reserve(resource_paths.size());
    for (const QString& path : resource_paths)
        pictures_.append(QPixmap(path));
}

QPixmap ImageList::picture(int index) const
{
    if (index < 1 || index > count())
        return {};
    return pictures_.at(index - 1);
}
