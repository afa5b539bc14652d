/*
 * Runs the picture functions named on the command line, or the whole table when no names are
 * given, and writes their files into one output folder. The table ties each name to its function
 * and also supplies the usage text and the check for unknown names.
 */
#include "tools/snapshot/Shots.h"

#include "platform/Fonts.h"

#include <QApplication>
#include <QDir>
#include <QTextStream>

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

using Shot = void (*)(const QString&);

// One line per set of pictures.
constexpr std::pair<const char*, Shot> Sets[]{
    {"buttons", &shoot_buttons}, {"help", &shoot_help},           {"main_window", &shoot_main_window},
    {"relax", &shoot_relax},     {"exercises", &shoot_exercises}, {"options", &shoot_options},
};

} // namespace

int main(int argc, char** argv)
{
    // Unlike a fixed setting, this leaves a platform chosen by the caller in force.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    fonts::load_fonts();

    QStringList args = app.arguments().mid(1);
    QTextStream err(stderr);
    if (args.isEmpty()) {
        err << "usage: velmora_snapshot OUT_DIR [SET...]\nsets:";
        for (const auto& [name, shot] : Sets)
            err << ' ' << name;
        err << '\n';
        return 2;
    }
    const QString out_dir = args.takeFirst();
    if (!QDir().mkpath(out_dir)) {
        err << "cannot create " << out_dir << '\n';
        return 1;
    }
    int status = 0;
    // Sets run in table order, whatever the order of the arguments, and a name given twice runs
    // once.
    for (const auto& [name, shot] : Sets) {
        if (args.isEmpty() || args.contains(QLatin1String(name)))
            shot(out_dir);
    }
    // Checked after the pictures are made, so a misspelt name does not hold back the valid ones
    // but still gives exit status 1.
    for (const QString& wanted : std::as_const(args)) {
        const bool known =
            std::any_of(std::begin(Sets), std::end(Sets), [&](const auto& set) { return wanted == set.first; });
        if (!known) {
            err << "unknown set: " << wanted << '\n';
            status = 1;
        }
    }
    return status;
}
