#pragma once

#include <QString>
#include <Qt>

class QLabel;
class QWidget;

// The object name of a member of a control array: "txt(3)", "Image1(7)".
QString indexed_name(const QString& name, int index);
QString indexed_name(const char* name, int index);

// A picture control: the picture at its top-left corner. A picture that is missing leaves it empty.
QLabel* make_picture(QWidget* parent, const QString& name, const QString& resource = {});

// A label in the given text colour (0x00BBGGRR) over its parent's background, its text placed by
// the alignment.
QLabel* make_label(QWidget* parent, const QString& name, const QString& text, quint32 bgr,
                   Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop);
