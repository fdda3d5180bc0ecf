#pragma once

// What a Qt program said and heard on its Wayland connection, read from the log that
// libwayland writes to its standard error with WAYLAND_DEBUG=1: "-> " marks a request
// of the program, other lines the compositor's events.

#include <QSize>
#include <optional>
#include <string>

namespace wayland {

// Whether the program made a top-level window on the Wayland connection.
bool MadeTopLevelWindow(const std::string& log);
// The app_id the program gave its top-level window (xdg_toplevel.set_app_id), the last
// one if it gave several.
std::optional<std::string> AppId(const std::string& log);
// The first line that reports a protocol error (the compositor's wl_display.error, or
// Qt's message about it); nothing if there is none.
std::optional<std::string> ProtocolError(const std::string& log);
// The size of the compositor's last configuration of the top-level window
// (xdg_toplevel.configure); 0 × 0 leaves the size to the program.
std::optional<QSize> LastConfiguredSize(const std::string& log);
// The size of the window's geometry that the program last set
// (xdg_surface.set_window_geometry).
std::optional<QSize> LastWindowGeometry(const std::string& log);

} // namespace wayland
