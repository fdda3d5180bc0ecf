#include "platform/window_manager.h"

#include "platform/xcb_replies.h"

#include <QGuiApplication>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <xcb/xcb.h>

namespace {

// The window named by the window property `property` of `window`; nothing when the
// property is missing or `window` no longer exists.
std::optional<xcb_window_t> WindowProperty(xcb_connection_t* connection, xcb_window_t window,
                                           xcb_atom_t property) {
    xcb_generic_error_t* error = nullptr;
    const ReplyHandle<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, window, property, XCB_ATOM_WINDOW, 0, 1),
            &error),
        &std::free);
    std::free(error);
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 4)
        return std::nullopt;
    return *static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get()));
}

} // namespace

bool OnWayland() {
    // "wayland", or a variant such as "wayland-egl".
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

bool WindowManagerRuns() {
    if (OnWayland())
        return true;
    // The offscreen platform offers the interface without a connection.
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
    if (connection == nullptr)
        return false;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    // A running window manager names a window of its own on the root window, and that
    // window names itself; a window manager that has ended leaves a name behind whose
    // window is gone.
    const xcb_atom_t check = Atom(connection, "_NET_SUPPORTING_WM_CHECK");
    const std::optional<xcb_window_t> named = WindowProperty(connection, screen->root, check);
    return named && WindowProperty(connection, *named, check) == named;
}
