#include "app/Main.h"

#include "app/frmSplash.h"
#include "app/modMain.h"
#include "platform/Application.h"
#include "platform/Random.h"

void Main()
{
    rnd::seed(rnd::seconds_since_midnight());
    modMain::build_paths(application::program_folder());
    modMain::CurrentExercise = 1;
    modMain::AnimateLoad = false;
    modMain::load_options();
    // From here the loading screen runs by itself and ends by showing the main window.
    Form::instance<frmSplash>()->show_modeless();
}
