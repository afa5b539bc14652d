/*
 * Keeps one program-wide registry of callbacks and a guarded pointer to the main window, and every
 * function here reads or changes it. A window is opened by looking up its callback by number;
 * calls that need the main window test the pointer first, so before set_main or after clear_main
 * they do nothing or give an empty icon.
 */
#include "app/Windows.h"

#include "platform/Form.h"
#include "platform/Geometry.h"

#include <QHash>
#include <QPointer>

namespace {

struct Registry {
    QHash<int, std::function<void()>> openers;
    windows::MainOpener main_opener;
    // Becomes null by itself when the form is destroyed, while show_caption stays set until
    // clear_main; main_show_caption therefore tests both.
    QPointer<Form> main;
    std::function<void(qint32)> show_caption;
};

Registry& registry()
{
    static Registry r;
    return r;
}

} // namespace

namespace windows {

void set_opener(Window window, std::function<void()> opener)
{
    registry().openers[int(window)] = std::move(opener);
}

void open(Window window)
{
    // Runs a copy, so an opener may replace its own entry while it runs. value() adds no entry for
    // an unknown window.
    const auto opener = registry().openers.value(int(window));
    if (opener)
        opener();
}

void set_main_opener(MainOpener opener)
{
    registry().main_opener = std::move(opener);
}

const MainOpener& main_opener()
{
    return registry().main_opener;
}

void set_main(MainLink link)
{
    registry().main = link.form;
    registry().show_caption = std::move(link.show_caption);
}

void clear_main()
{
    registry().main = nullptr;
    registry().show_caption = nullptr;
}

Form* main_form()
{
    return registry().main;
}

void main_show_caption(qint32 exercise)
{
    if (registry().main && registry().show_caption)
        registry().show_caption(exercise);
}

QIcon main_icon()
{
    return registry().main ? registry().main->windowIcon() : QIcon();
}

void set_up_secondary(QWidget* window)
{
    window->setWindowIcon(main_icon());
    centre_on_screen(window);
}

void set_up_secondary(QWidget* window, double outer_width, double outer_height)
{
    window->setWindowIcon(main_icon());
    centre_on_screen(window, outer_width, outer_height);
}

void show_main()
{
    if (Form* main = registry().main)
        main->show_modeless();
}

} // namespace windows
