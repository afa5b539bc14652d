#include "relax/RelaxLook.h"

#include "platform/Geometry.h"
#include "platform/HouseColours.h"
#include "platform/Palette.h"

#include <QLabel>

using namespace house_colours;

namespace relax_look {

void prepare_window(QWidget* window, const QString& caption, double width_twips, double height_twips)
{
    set_fixed_title_bar(window, MinimiseBox::No);
    window->setWindowTitle(caption);
    set_back_colour(window, White);
    // The controls were laid out over the whole designed size, down to its last row, so that
    // size is the client area here.
    set_form_size_twips(window, width_twips, height_twips, Frame::None);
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
