#pragma once

#include <QObject>

// Tells that the pointer moved, wherever it is: over a window of this program, over another
// program's window or over the desktop. Code that must follow the pointer beyond its own windows
// can then wait for this instead of asking the window system again and again where the pointer is.
//
// On X11 it rests on the server's raw motion events (XInput 2), which come for every motion of a
// pointing device while some watch runs. A pointer put in place by a program (a warp) makes no raw
// motion; where it lands on a window of this program, Qt's own mouse events tell of it.
class PointerMotionWatch final : public QObject {
    Q_OBJECT

public:
    explicit PointerMotionWatch(QObject* parent = nullptr);
    ~PointerMotionWatch() override;

    PointerMotionWatch(const PointerMotionWatch&) = delete;
    PointerMotionWatch& operator=(const PointerMotionWatch&) = delete;

    // Starts the watch: from its return on, every motion is reported. False where the window system
    // cannot report every motion (no X11 display, an X server without XInput 2): whoever must know
    // where the pointer is then has to ask.
    bool start();
    void stop();
    bool running() const { return running_; }

signals:
    // The pointer moved, once for each raw motion that the window system reports while the watch
    // runs.
    void moved();

private:
    bool running_ = false;
};
