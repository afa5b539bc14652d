/*
 * Builds named picture and text widgets, each handed to its parent widget, which then owns and
 * deletes it; pictures come through one pixmap cache shared by the whole program.
 */
#include "platform/Controls.h"

#include "platform/Label.h"
#include "platform/Palette.h"

#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QPixmapCache>

QString indexed_name(const QString& name, int index)
{
    return name + QLatin1Char('(') + QString::number(index) + QLatin1Char(')');
}

QString indexed_name(const char* name, int index)
{
    return indexed_name(QString::fromLatin1(name), index);
}

QPixmap cached_picture(const QString& resource)
{
    QPixmap picture;
    // The cache may drop entries when it fills, so a miss can also mean a picture that was decoded
    // earlier.
    if (!QPixmapCache::find(resource, &picture)) {
        QImageReader reader(resource);
        picture = QPixmap::fromImageReader(&reader);
        // A failed decode is not stored, so the next call for the same path tries the file again.
        if (!picture.isNull())
            QPixmapCache::insert(resource, picture);
    }
    return picture;
}

QLabel* make_picture(QWidget* parent, const QString& name, const QString& resource)
{
    auto* picture = new QLabel(parent);
    picture->setObjectName(name);
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (!resource.isEmpty())
        picture->setPixmap(cached_picture(resource));
    return picture;
}

Label* make_label(QWidget* parent, const QString& name, const QString& text, quint32 bgr, Qt::Alignment alignment)
{
    auto* label = new Label(text, parent);
    label->setObjectName(name);
    label->setAlignment(alignment);
    set_text_colour(label, bgr);
    return label;
}
