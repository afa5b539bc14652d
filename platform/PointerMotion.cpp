#include "platform/PointerMotion.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QPointer>

#include <xcb/xcb.h>
#include <xcb/xinput.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

namespace {

// The raw motion events of one application's X connection, asked for on every root window while
// at least one watch runs. It lives as long as the application, which owns it.
class RawMotion final : public QObject, public QAbstractNativeEventFilter {
public:
    explicit RawMotion(QGuiApplication* application) : QObject(application) {}

    // The application's source; none without an X11 display.
    static RawMotion* of_application()
    {
        static QPointer<RawMotion> source;
        if (!source && qGuiApp && qGuiApp->nativeInterface<QNativeInterface::QX11Application>())
            source = new RawMotion(qGuiApp);
        return source;
    }

    bool add(PointerMotionWatch* watch)
    {
        if (watches_.empty() && !select(true))
            return false;
        watches_.push_back(watch);
        return true;
    }

    void remove(PointerMotionWatch* watch)
    {
        const auto found = std::find(watches_.begin(), watches_.end(), watch);
        if (found == watches_.end())
            return;
        watches_.erase(found);
        if (watches_.empty())
            select(false);
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7F) != XCB_GE_GENERIC)
            return false;
        const auto* generic = static_cast<const xcb_ge_generic_event_t*>(message);
        if (generic->extension != opcode_ || generic->event_type != XCB_INPUT_RAW_MOTION)
            return false;
        // A watch that hears of the motion may stop itself or another.
        const std::vector<PointerMotionWatch*> told = watches_;
        for (PointerMotionWatch* watch : told) {
            if (std::find(watches_.begin(), watches_.end(), watch) != watches_.end())
                emit watch->moved();
        }
        // Qt asks for no raw events of its own and would misread them as pointer events: each one
        // is ours, also one still under way when the last watch stopped.
        return true;
    }

private:
    // Asks for raw motion on every root window, or stops asking. Only the first request is checked
    // with the server: where it fails (an X server without XInput 2) no watch can run.
    bool select(bool on)
    {
        if (unavailable_)
            return false;
        auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
        const xcb_query_extension_reply_t* xinput =
            connection ? xcb_get_extension_data(connection, &xcb_input_id) : nullptr;
        if (!xinput || !xinput->present) {
            unavailable_ = true;
            return false;
        }
        opcode_ = xinput->major_opcode;
        if (!filter_installed_) {
            qGuiApp->installNativeEventFilter(this);
            filter_installed_ = true;
        }

        // One mask of one 32-bit unit for the master pointers, its bits in the protocol's byte order.
        struct Mask {
            xcb_input_event_mask_t head{XCB_INPUT_DEVICE_ALL_MASTER, 1};
            std::array<quint8, 4> bits{};
        } mask;
        if (on)
            mask.bits[XCB_INPUT_RAW_MOTION / 8] = quint8(1U << (XCB_INPUT_RAW_MOTION % 8));
        const bool check = !selected_once_;
        bool selected = true;
        for (auto root = xcb_setup_roots_iterator(xcb_get_setup(connection)); root.rem; xcb_screen_next(&root)) {
            if (!check) {
                xcb_input_xi_select_events(connection, root.data->root, 1, &mask.head);
                continue;
            }
            const xcb_void_cookie_t cookie =
                xcb_input_xi_select_events_checked(connection, root.data->root, 1, &mask.head);
            if (xcb_generic_error_t* error = xcb_request_check(connection, cookie)) {
                std::free(error);
                selected = false;
            }
        }
        xcb_flush(connection);
        if (!selected) {
            unavailable_ = true;
            return false;
        }
        selected_once_ = true;
        return true;
    }

    std::vector<PointerMotionWatch*> watches_;
    quint8 opcode_ = 0;
    bool filter_installed_ = false;
    bool selected_once_ = false;
    bool unavailable_ = false;
};

} // namespace

PointerMotionWatch::PointerMotionWatch(QObject* parent) : QObject(parent) {}

PointerMotionWatch::~PointerMotionWatch()
{
    stop();
}

bool PointerMotionWatch::start()
{
    if (running_)
        return true;
    RawMotion* source = RawMotion::of_application();
    running_ = source && source->add(this);
    return running_;
}

void PointerMotionWatch::stop()
{
    if (!running_)
        return;
    running_ = false;
    if (RawMotion* source = RawMotion::of_application())
        source->remove(this);
}
