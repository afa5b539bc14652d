#include "tools/snapshot/Shots.h"

#include "platform/Fonts.h"

#include <QApplication>
#include <QDir>

#include <cstdio>
#include <functional>
#include <map>

// velmora_snapshot OUT_DIR [SET...]: draws the windows offscreen and saves them as PNG files, for
// looking at them beside their layout. Without a set name every set is written.
int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    fonts::load_fonts();
    QApplication::setQuitOnLastWindowClosed(false);

    const std::map<QString, std::function<void(const QString&)>> sets{
        {QStringLiteral("main_window"), shoot_main_window},
    };
    const QStringList args = QCoreApplication::arguments().mid(1);
    if (args.isEmpty()) {
        std::fputs("usage: velmora_snapshot OUT_DIR [SET...]\n", stderr);
        return 2;
    }
    const QString out = args.first();
    QDir().mkpath(out);
    QStringList wanted = args.mid(1);
    if (wanted.isEmpty()) {
        for (const auto& [name, shoot] : sets)
            wanted.append(name);
    }
    for (const QString& name : wanted) {
        const auto it = sets.find(name);
        if (it == sets.end()) {
            std::fprintf(stderr, "no snapshot set %s\n", qPrintable(name));
            return 2;
        }
        it->second(out);
    }
    return 0;
}
