#include "relax/RelaxLook.h"

#include "platform/Colour.h"
#include "platform/Geometry.h"
#include "platform/Palette.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>

namespace relax_look {

QString indexed_name(const char* name, int index)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

void prepare_window(QWidget* window, const QString& caption, double width_twips, double height_twips)
{
    window->setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                           Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    window->setWindowTitle(caption);
    set_back_colour(window, White);
    // The controls were laid out over the whole designed size, down to its last row, so that
    // size is the client area here.
    set_form_size_twips(window, width_twips, height_twips, Frame::None);
}

void centre_on_screen(QWidget* window)
{
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

void show_picture(QLabel* label, const QString& resource, quint32 fallback_bgr)
{
    const QPixmap picture(resource);
    if (picture.isNull()) {
        set_back_colour(label, fallback_bgr);
        return;
    }
    label->setPixmap(picture);
}

Line::Line(QWidget* parent, quint32 bgr, Qt::PenStyle style) : QWidget(parent), colour_(vb_color(bgr)), style_(style) {}

void Line::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(QPen(colour_, 1, style_));
    if (width() >= height())
        painter.drawLine(0, 0, width() - 1, 0);
    else
        painter.drawLine(0, 0, 0, height() - 1);
}

} // namespace relax_look
