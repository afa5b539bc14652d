#include "app/Windows.h"
#include "options/frmOptions.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    windows::set_opener(windows::Window::Options, [] { Form::instance<frmOptions>()->show_modal(); });
    return 0;
}
