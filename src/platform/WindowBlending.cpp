#include "WindowBlending.h"

#include <QByteArray>
#include <QGuiApplication>

#include <cstdlib>
#include <memory>

#include <xcb/xcb.h>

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

/// A compositing manager owns the selection _NET_WM_CM_S<screen> for as long as it runs.
bool compositorRuns(xcb_connection_t* connection) {
    const QByteArray name = "_NET_WM_CM_S" + QByteArray::number(screenNumber());
    const ReplyPointer<xcb_intern_atom_reply_t> atom(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(name.size()), name.constData()), nullptr));
    if (!atom)
        return true; // a broken connection shows nothing either way: keep the usual look
    const ReplyPointer<xcb_get_selection_owner_reply_t> owner(
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, atom->atom), nullptr));
    return !owner || owner->owner != XCB_NONE;
}

} // namespace

bool desktopBlendsWindows() {
    if (QGuiApplication::platformName() != u"xcb")
        return true;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return !x11 || compositorRuns(x11->connection());
}
