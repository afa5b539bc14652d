#pragma once

#include "platform/Label.h"

#include <QString>
#include <Qt>

class QPixmap;
class QWidget;

// The object name of a member of a control array: "txt(3)", "Image1(7)".
QString indexed_name(const QString& name, int index);
QString indexed_name(const char* name, int index);

// The picture at a resource path, decoded once and then kept in the pixmap cache under its path, so
// that a picture decoded ahead of the window that shows it costs that window only a look-up. A
// picture that is missing gives a null pixmap.
QPixmap cached_picture(const QString& resource);

// A picture control: the picture at its top-left corner. A picture that is missing leaves it empty.
QLabel* make_picture(QWidget* parent, const QString& name, const QString& resource = {});

// A label in the given text colour (0x00BBGGRR) over its parent's background, its text placed by
// the alignment.
Label* make_label(QWidget* parent, const QString& name, const QString& text, quint32 bgr,
                  Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop);
