#include "platform/Controls.h"

#include <QLabel>

QString indexed_name(const QString& name, int index)
{
    return name + QLatin1Char('(') + QString::number(index) + QLatin1Char(')');
}

QString indexed_name(const char* name, int index)
{
    return indexed_name(QString::fromLatin1(name), index);
}

QLabel* make_picture(QWidget* parent, const QString& name, const QString& resource)
{
    auto* picture = new QLabel(parent);
    picture->setObjectName(name);
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (!resource.isEmpty())
        picture->setPixmap(QPixmap(resource));
    return picture;
}
