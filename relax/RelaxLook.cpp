#include "relax/RelaxLook.h"

#include "platform/Geometry.h"
#include "platform/HouseColours.h"
#include "platform/Palette.h"
#include "platform/WindowSetup.h"

#include <QLabel>

using namespace house_colours;

namespace relax_look {

void prepare_window(QWidget* window, const char* name)
{
    set_up_window(window, {.name = name, .title = QStringLiteral("Я устал")});
    // The controls were laid out over the whole designed size, down to its last row, so that
    // size is the client area here.
    set_form_size_twips(window, 6975, 5985, Frame::None);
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

} // namespace relax_look
