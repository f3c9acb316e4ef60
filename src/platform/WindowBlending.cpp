#include "WindowBlending.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QWindow>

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

void setNativeGround(const QWindow& window, std::optional<QRgb> ground) {
    if (QGuiApplication::platformName() != u"xcb")
        return;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11)
        return;
    xcb_connection_t* connection = x11->connection();
    const auto native = static_cast<xcb_window_t>(window.winId());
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
