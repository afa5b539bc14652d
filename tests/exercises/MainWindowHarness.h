#pragma once

#include "app/modMain.h"
#include "controls/ZelkButton.h"
#include "exercises/frmMain.h"
#include "platform/Cp1251.h"
#include "platform/MessageBox.h"
#include "tests/support/ProgramFolder.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <memory>

// A main window of a test's own: a fresh program folder with a help file, the settings at their
// defaults, message boxes answered from the queue, and the window loaded and shown offscreen.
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

    MainWindowHarness() : folder(std::make_unique<ProgramFolder>())
    {
        modMain::CurrentExercise = 1;
        modMain::settings = {};
        message_box_hook::install();
    }
    ~MainWindowHarness()
    {
        close_all();
        message_box_hook::uninstall();
    }

    void write_help(const QByteArray& bytes) const { folder->write(QStringLiteral("texts/help.txt"), bytes); }

    frmMain* open()
    {
        window = new frmMain;
        window->show_modeless();
        return window;
    }

    template <class T = QWidget> T* find(const QString& name) const
    {
        auto* widget = window->findChild<T*>(name);
        if (!widget)
            qWarning("no control %s", qPrintable(name));
        return widget;
    }
    bool shown(const QString& name) const { return !find(name)->isHidden(); }
    QString text(const QString& name) const { return find<QLabel>(name)->text(); }
    QString caption(const QString& name) const { return find<ZelkButton>(name)->Caption(); }
    // Clicks the middle of a control where the user would: on whatever part of it lies there.
    void click(const QString& name) const
    {
        QWidget* control = find(name);
        const QPoint middle = control->rect().center();
        QWidget* part = control->childAt(middle);
        if (!part)
            part = control;
        QTest::mouseClick(part, Qt::LeftButton, {}, part->mapFrom(control, middle));
    }

    // Unloads whatever the test left loaded, without the exit question.
    void close_all()
    {
        message_box_hook::reset();
        const QList<Form*> forms = Form::loaded_forms();
        for (auto it = forms.rbegin(); it != forms.rend(); ++it) {
            if (*it == window.data())
                message_box_hook::answer_next(MsgAnswer::Yes);
            (*it)->unload();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        message_box_hook::reset();
    }

    std::unique_ptr<ProgramFolder> folder;
    QPointer<frmMain> window;
};
