#include "WindowBlending.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QPointer>
#include <QWindow>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include <xcb/shape.h>
#include <xcb/xcb.h>
#include <xcb/xfixes.h>

namespace {

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); } // NOLINT(cppcoreguidelines-no-malloc): xcb's own memory
};

template <typename Reply>
using ReplyPointer = std::unique_ptr<Reply, FreeReply>;

/// Qt opens the display that DISPLAY names, on the screen that it names, as xcb_connect() does.
int screenNumber() {
    char* host = nullptr;
    int display = 0;
    int screen = 0;
    if (xcb_parse_display(nullptr, &host, &display, &screen) == 0)
        return 0;
    std::free(host); // NOLINT(cppcoreguidelines-no-malloc)
    return screen;
}

xcb_connection_t* x11Connection() {
    if (QGuiApplication::platformName() != u"xcb")
        return nullptr;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t atomNamed(xcb_connection_t* connection, const QByteArray& name) {
    const ReplyPointer<xcb_intern_atom_reply_t> atom(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(name.size()), name.constData()), nullptr));
    return atom ? atom->atom : XCB_NONE;
}

/// A compositing manager owns the selection _NET_WM_CM_S<screen> for as long as it runs. None on a broken connection.
xcb_atom_t compositorSelection(xcb_connection_t* connection) {
    return atomNamed(connection, "_NET_WM_CM_S" + QByteArray::number(screenNumber()));
}

/// How opaque a compositor draws a window, from 0 to 0xFFFFFFFF; a window manager passes it on to its frame.
xcb_atom_t opacityAtom(xcb_connection_t* connection) {
    return atomNamed(connection, "_NET_WM_WINDOW_OPACITY");
}

/// The frame in which a window manager holds the window: its ancestor that is a child of the screen's own window.
/// None where the window is such a child itself, or on a broken connection.
xcb_window_t frameOf(xcb_connection_t* connection, xcb_window_t window) {
    for (xcb_window_t child = window;;) {
        const ReplyPointer<xcb_query_tree_reply_t> tree(
            xcb_query_tree_reply(connection, xcb_query_tree(connection, child), nullptr));
        if (!tree || tree->parent == XCB_NONE)
            return XCB_NONE;
        if (tree->parent == tree->root)
            return child == window ? XCB_NONE : child;
        child = tree->parent;
    }
}

/// The window that the running window manager names as its own; none where none runs.
xcb_window_t windowManager(xcb_connection_t* connection) {
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const ReplyPointer<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, root, atomNamed(connection, "_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW, 0, 1),
        nullptr));
    return reply && xcb_get_property_value_length(reply.get()) == 4
               ? *static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get()))
               : XCB_NONE;
}

/// The extension serves a client only once it has said which version it speaks, which it says once.
bool speaksXFixes(xcb_connection_t* connection) {
    static const bool speaks = [connection] {
        const xcb_query_extension_reply_t* extension = xcb_get_extension_data(connection, &xcb_xfixes_id);
        if (!extension || !extension->present)
            return false;
        const ReplyPointer<xcb_xfixes_query_version_reply_t> version(xcb_xfixes_query_version_reply(
            connection, xcb_xfixes_query_version(connection, XCB_XFIXES_MAJOR_VERSION, XCB_XFIXES_MINOR_VERSION),
            nullptr));
        return version != nullptr;
    }();
    return speaks;
}

/// Gives a window a shape that holds nothing, which the display takes before any later request of this connection.
void emptyShape(xcb_connection_t* connection, xcb_window_t window) {
    const xcb_xfixes_region_t nothing = xcb_generate_id(connection);
    xcb_xfixes_create_region(connection, nothing, 0, nullptr);
    xcb_xfixes_set_window_shape_region(connection, window, XCB_SHAPE_SK_BOUNDING, 0, 0, nothing);
    xcb_xfixes_destroy_region(connection, nothing);
}

bool isTransparent(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t opacity) {
    const ReplyPointer<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, opacity, XCB_ATOM_CARDINAL, 0, 1), nullptr));
    return reply && xcb_get_property_value_length(reply.get()) == 4 &&
           *static_cast<const uint32_t*>(xcb_get_property_value(reply.get())) == 0;
}

bool compositorRuns(xcb_connection_t* connection) {
    const xcb_atom_t selection = compositorSelection(connection);
    if (selection == XCB_NONE)
        return true; // a broken connection shows nothing either way: keep the usual look
    const ReplyPointer<xcb_get_selection_owner_reply_t> owner(
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, selection), nullptr));
    return !owner || owner->owner != XCB_NONE;
}

/// Asks the display to tell of every change of the compositor selection's owner, and passes each on to the
/// receivers, after the event, as it handles none itself.
class CompositorWatch : public QAbstractNativeEventFilter {
public:
    static CompositorWatch* instance() {
        static CompositorWatch* const watch = start();
        return watch;
    }

    void add(QObject* receiver, std::function<void()> changed) {
        std::erase_if(mReceivers, [](const Receiver& each) { return each.first.isNull(); });
        mReceivers.emplace_back(receiver, std::move(changed));
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* /*result*/) override {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7FU) != mFirstEvent + XCB_XFIXES_SELECTION_NOTIFY ||
            reinterpret_cast<const xcb_xfixes_selection_notify_event_t*>(event)->selection != mSelection)
            return false;
        for (const auto& [receiver, changed] : mReceivers) {
            if (receiver)
                QMetaObject::invokeMethod(receiver, changed, Qt::QueuedConnection);
        }
        return false;
    }

private:
    using Receiver = std::pair<QPointer<QObject>, std::function<void()>>;

    CompositorWatch(uint8_t firstEvent, xcb_atom_t selection) : mFirstEvent(firstEvent), mSelection(selection) {}

    /// None where the display cannot tell, which then is followed at each show only.
    static CompositorWatch* start() {
        xcb_connection_t* connection = x11Connection();
        if (!connection)
            return nullptr;
        const xcb_query_extension_reply_t* extension = xcb_get_extension_data(connection, &xcb_xfixes_id);
        const xcb_atom_t selection = compositorSelection(connection);
        if (!speaksXFixes(connection) || selection == XCB_NONE)
            return nullptr;
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
        xcb_xfixes_select_selection_input(connection, root, selection,
                                          XCB_XFIXES_SELECTION_EVENT_MASK_SET_SELECTION_OWNER |
                                              XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_WINDOW_DESTROY |
                                              XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_CLIENT_CLOSE);
        xcb_flush(connection);
        auto* watch = new CompositorWatch(extension->first_event, selection); // lives as long as the program
        qGuiApp->installNativeEventFilter(watch);
        return watch;
    }

    uint8_t mFirstEvent;
    xcb_atom_t mSelection;
    std::vector<Receiver> mReceivers;
};

} // namespace

bool desktopBlendsWindows() {
    xcb_connection_t* connection = x11Connection();
    return !connection || compositorRuns(connection);
}

void watchDesktopBlending(QObject* receiver, std::function<void()> changed) {
    if (CompositorWatch* watch = CompositorWatch::instance())
        watch->add(receiver, std::move(changed));
}

void setNativeGround(const QWindow& window, std::optional<QRgb> ground) {
    xcb_connection_t* connection = x11Connection();
    if (!connection)
        return;
    const auto native = static_cast<xcb_window_t>(window.winId());
    // Opaque again, after clearFrameBeforeHiding().
    xcb_delete_property(connection, native, opacityAtom(connection));
    if (!ground) {
        const uint32_t none = XCB_BACK_PIXMAP_NONE;
        xcb_change_window_attributes(connection, native, XCB_CW_BACK_PIXMAP, &none);
        return;
    }
    // Qt's windows use true-colour visuals of 8 bits a channel; a window of 32 bits holds its alpha above them.
    const ReplyPointer<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, native), nullptr));
    const uint32_t alpha = geometry && geometry->depth == 32 ? 0xFF000000U : 0U;
    const uint32_t pixel =
        alpha | (uint32_t(qRed(*ground)) << 16U) | (uint32_t(qGreen(*ground)) << 8U) | uint32_t(qBlue(*ground));
    xcb_change_window_attributes(connection, native, XCB_CW_BACK_PIXEL, &pixel);
}

void clearFrameBeforeHiding(const QWindow& window, bool blended) {
    xcb_connection_t* connection = x11Connection();
    if (!connection || !window.handle())
        return;
    const auto native = static_cast<xcb_window_t>(window.winId());
    const xcb_window_t frame = frameOf(connection, native);
    if (frame == XCB_NONE)
        return;
    if (!blended) {
        // Before the window's unmapping, which comes later on this connection.
        if (speaksXFixes(connection))
            emptyShape(connection, frame);
        return;
    }
    const xcb_atom_t opacity = opacityAtom(connection);
    if (opacity == XCB_NONE)
        return;
    const uint32_t transparent = 0;
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, native, opacity, XCB_ATOM_CARDINAL, 32, 1, &transparent);
    // The compositor takes the frame's change before the window's unmapping, which the display tells of later. A
    // window manager that did not pass it on once is not waited for again.
    static std::optional<xcb_window_t> keepsItsFrames;
    const xcb_window_t manager = windowManager(connection);
    if (keepsItsFrames == manager)
        return;
    constexpr std::chrono::milliseconds patience{100};
    const QDeadlineTimer deadline(patience);
    while (!isTransparent(connection, frame, opacity)) {
        if (deadline.hasExpired()) {
            keepsItsFrames = manager;
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}
