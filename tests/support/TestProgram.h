#pragma once

#include "tests/support/ProgramFolder.h"

#include <QString>
#include <QWidget>

// What a test of the program's windows runs in: a program folder of its own, the settings at their
// defaults with the first exercise current, windows that may all unload without ending the test,
// and message boxes answered from the queue instead of shown. Made in a test's init (or at the start
// of a test function) and dropped in its cleanup, which checks the boxes first.
class TestProgram {
public:
    explicit TestProgram(bool with_texts = true, const QString& folder_name = {});
    ~TestProgram();
    TestProgram(const TestProgram&) = delete;
    TestProgram& operator=(const TestProgram&) = delete;

    // Unloads every window the test left loaded, the last loaded first as the program's exit does,
    // answering the main window's exit question with Yes, and deletes them.
    static void unload_all();

    // What went wrong with the message boxes of the test so far, in words: a box came that the test
    // queued no answer for (an unexpected box), or an answer it queued is left for a box that never
    // came. Empty when neither happened.
    static QString message_box_faults();
    // Fails the running test with those words, if there are any. A cleanup calls it before it drops
    // the program, which forgets the counts; a failed check returns only from itself, so the
    // cleanup still drops the program.
    static void check_message_boxes();

    ProgramFolder folder;
};

// A control of a window, found by the name the window gives it; a missing one stops the test.
template <class T = QWidget> T* control(const QWidget* window, const QString& name)
{
    auto* found = window->findChild<T*>(name);
    if (!found)
        qFatal("no control %s", qPrintable(name));
    return found;
}

// A user's click on a control, where the mouse would land: on whatever part of it lies under its
// middle (the face or the caption of a gradient button, the box of a list).
void click(QWidget* control);
