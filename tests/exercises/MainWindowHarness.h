#pragma once

#include "app/Main.h"
#include "app/Windows.h"
#include "app/frmSplash.h"
#include "app/modMain.h"
#include "controls/ZelkButton.h"
#include "exercises/frmMain.h"
#include "platform/Cp1251.h"
#include "platform/MessageBox.h"
#include "tests/support/TestProgram.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <memory>

// A main window of a test's own, in a test program of its own (a fresh program folder, the settings
// at their defaults, message boxes answered from the queue), loaded and shown offscreen.
class MainWindowHarness {
public:
    static constexpr const char* IdleSection = "Перед началом упражнения";

    static QString help_text()
    {
        return QStringLiteral("Перед началом упражнения\r\nСядьте удобно и сосредоточьтесь.\r\nEND.\r\n"
                              "О программе\r\nVelmora\r\n.\r\n");
    }
    static QByteArray reversed(const QString& text)
    {
        QString r(text);
        std::reverse(r.begin(), r.end());
        return cp1251::encode(r);
    }

    explicit MainWindowHarness(const QString& folder_name = {})
        : program(std::make_unique<TestProgram>(true, folder_name)), folder(&program->folder)
    {
    }
    ~MainWindowHarness() { close_all(); }

    void write_help(const QByteArray& bytes) const { folder->write(QStringLiteral("texts/help.txt"), bytes); }

    frmMain* open()
    {
        window = new frmMain;
        window->show_modeless();
        return window;
    }

    // Starts the program as it starts, with the main window opened at the hand-over, and runs the
    // loading screen until its bar is full; the hand-over (tmrUnload_Timer) is the test's.
    static frmSplash* start_to_the_full_bar()
    {
        windows::set_main_opener({.open = [] { (new frmMain)->show_modeless(); }});
        Main();
        auto* splash = Form::loaded_instance<frmSplash>();
        if (!splash)
            qFatal("the start shows no loading screen");
        for (int tick = 0; tick < 15; ++tick)
            splash->tmrSplash_Timer();
        return splash;
    }

    template <class T = QWidget> T* find(const QString& name) const { return control<T>(window, name); }
    bool shown(const QString& name) const { return !find(name)->isHidden(); }
    QString text(const QString& name) const { return find<QLabel>(name)->text(); }
    QString caption(const QString& name) const { return find<ZelkButton>(name)->Caption(); }
    // Clicks the middle of a control where the user would: on whatever part of it lies there.
    void click(const QString& name) const { ::click(find(name)); }

    // Unloads whatever the test left loaded, without the exit question.
    void close_all()
    {
        message_box_hook::reset();
        TestProgram::unload_all();
        message_box_hook::reset();
    }

    std::unique_ptr<TestProgram> program;
    const ProgramFolder* folder;
    QPointer<frmMain> window;
};
