#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <optional>

class QWidget;

// What every window of fixed size sets up the same way: its object name (tests find it by that),
// its title bar and title, its white background and, where given, the font its controls inherit.
// None is borderless and kept out of the taskbar, as a loading screen is.
enum class TitleBar { Close, CloseAndMinimise, None };
struct WindowLook {
    const char* name;
    QString title;
    TitleBar title_bar = TitleBar::Close;
    std::optional<double> font_points = std::nullopt;
};
void set_up_window(QWidget* window, const WindowLook& look);

// A named timer of a window that calls the handler, stopped until started. A precise timer keeps
// its interval to the millisecond, so a count of ticks does not drift.
enum class TimerKind { Coarse, Precise, SingleShot };
template <class Owner>
QTimer* make_timer(Owner* owner, const char* name, int interval_ms, void (Owner::*handler)(),
                   TimerKind kind = TimerKind::Coarse)
{
    auto* timer = new QTimer(owner);
    timer->setObjectName(QLatin1String(name));
    if (kind == TimerKind::Precise)
        timer->setTimerType(Qt::PreciseTimer);
    timer->setSingleShot(kind == TimerKind::SingleShot);
    timer->setInterval(interval_ms);
    QObject::connect(timer, &QTimer::timeout, owner, handler);
    return timer;
}
