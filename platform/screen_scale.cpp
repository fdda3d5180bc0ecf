/*
 * Works out a whole-number scale from the X server's settings and passes it to Qt through
 * environment variables. ChooseWholeNumberScale first makes sure that the user has not chosen and
 * that Qt will start on X11, then reads the desktop over a short-lived connection of its own and
 * hands the result to WholeNumberScale. Where the desktop cannot be read, the environment stays as
 * it was. WholeNumberScale and XftDpi depend on their arguments alone.
 */
#include "platform/screen_scale.h"

#include "platform/xcb_replies.h"

#include <QList>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <xcb/xcb.h>

namespace {

// Qt's own dpi for an unscaled screen.
constexpr int UnscaledDpi = 96;

// One of these variables is enough to leave the whole decision to Qt; a variable set to an empty
// string counts as not set.
bool UserChoseTheScale() {
    for (const char* name :
         {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI", "QT_ENABLE_HIGHDPI_SCALING"})
        if (!qEnvironmentVariableIsEmpty(name))
            return true;
    return false;
}

// Without QT_QPA_PLATFORM Qt starts on X11 where DISPLAY is set.
bool StartsOnX11() {
    // A platform named here outweighs DISPLAY. The test is for a prefix, so a value with something
    // after the name, such as "xcb;wayland", counts as X11 as well.
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    return platform.isEmpty() ? !qEnvironmentVariableIsEmpty("DISPLAY")
                              : platform.startsWith("xcb");
}

using ConnectionHandle = std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)>;

// The raw bytes of a property of `window`; empty where it is missing.
QByteArray Property(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property,
                    xcb_atom_t type) {
    if (property == XCB_ATOM_NONE)
        return {};
    // xcb allocates replies with malloc, hence std::free. The requested length counts 32-bit
    // units, so at most 256 KiB are read. The returned byte array is a copy and outlives the
    // reply.
    const ReplyHandle<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(connection,
                               xcb_get_property(connection, 0, window, property, type, 0, 1 << 16),
                               nullptr),
        &std::free);
    if (!reply)
        return {};
    return QByteArray(static_cast<const char*>(xcb_get_property_value(reply.get())),
                      xcb_get_property_value_length(reply.get()));
}

struct X11Desktop {
    double factor = 1.0;
    QSize available;
};

// The work area of the first desktop (_NET_WORKAREA, set by a window manager); else the
// whole screen.
QSize AvailableArea(xcb_connection_t* connection, const xcb_screen_t& screen) {
    const QByteArray workArea =
        Property(connection, screen.root, Atom(connection, "_NET_WORKAREA"), XCB_ATOM_CARDINAL);
    // Each desktop has four 32-bit numbers: x, y, width and height. The first four are enough, but
    // a shorter property must not reach the memcpy. An area without width or height falls back to
    // the whole screen.
    if (workArea.size() >= static_cast<qsizetype>(4 * sizeof(uint32_t))) {
        uint32_t area[4];
        std::memcpy(area, workArea.constData(), sizeof area);
        if (area[2] > 0 && area[3] > 0)
            return QSize(static_cast<int>(area[2]), static_cast<int>(area[3]));
    }
    return QSize(screen.width_in_pixels, screen.height_in_pixels);
}

std::optional<X11Desktop> ReadX11Desktop() {
    int screenNumber = 0;
    // A null name means the display in DISPLAY. xcb returns a connection object even on failure,
    // and that one has to be disconnected too, which the handle does on each return.
    const ConnectionHandle connection(xcb_connect(nullptr, &screenNumber), &xcb_disconnect);
    if (xcb_connection_has_error(connection.get()))
        return std::nullopt;
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection.get()));
    // Steps to the screen that the display name selects; rem reaches 0 if the server has fewer
    // screens.
    for (int i = 0; i < screenNumber && screens.rem > 0; ++i)
        xcb_screen_next(&screens);
    if (screens.rem == 0)
        return std::nullopt;
    const xcb_screen_t& screen = *screens.data;
    X11Desktop desktop;
    const std::optional<int> dpi =
        XftDpi(Property(connection.get(), screen.root, XCB_ATOM_RESOURCE_MANAGER, XCB_ATOM_STRING));
    // 144 dpi gives 1.5. Without a usable dpi the factor stays 1.
    if (dpi)
        desktop.factor = static_cast<double>(*dpi) / UnscaledDpi;
    desktop.available = AvailableArea(connection.get(), screen);
    return desktop;
}

} // namespace

// For example, factor 3, an area of 2560 x 1440 and a design of 1200 x 700: 3 would need 3600 x
// 2100, 2 needs 2400 x 1400 and fits, so the result is 2.
int WholeNumberScale(double desktopFactor, QSize availableDevicePixels, QSize designedSize) {
    const auto fits = [&](int scale) {
        return designedSize.width() * scale <= availableDevicePixels.width() &&
               designedSize.height() * scale <= availableDevicePixels.height();
    };
    // A factor computed from a dpi may land a hair below the whole number.
    int scale = std::max(1, static_cast<int>(std::floor(desktopFactor + 1e-6)));
    // Stops at 1 without asking whether that fits, so a screen smaller than the design still gets
    // 1.
    while (scale > 1 && !fits(scale))
        --scale;
    return scale;
}

std::optional<int> XftDpi(const QByteArray& resources) {
    constexpr int LargestDpi = 96 * 16;
    for (const QByteArray& line : resources.split('\n')) {
        const qsizetype colon = line.indexOf(':');
        // The name has to match exactly, and the first line that does decides: a bad value there
        // ends the search.
        if (colon < 0 || line.left(colon).trimmed() != "Xft.dpi")
            continue;
        bool isNumber = false;
        const double dpi = line.mid(colon + 1).trimmed().toDouble(&isNumber);
        if (!isNumber || !(dpi > 0.0) || dpi > LargestDpi)
            return std::nullopt;
        return static_cast<int>(std::lround(dpi));
    }
    return std::nullopt;
}

void ChooseWholeNumberScale(QSize designedSize) {
    if (UserChoseTheScale() || !StartsOnX11())
        return;
    const std::optional<X11Desktop> desktop = ReadX11Desktop();
    if (!desktop)
        return;
    // Set even where the scale stays 1: a desktop at 144 dpi has factor 1.5, which is floored to
    // 1, and Qt would otherwise still enlarge the text. From then on UserChoseTheScale finds this
    // variable, so a second call changes nothing.
    qputenv("QT_FONT_DPI", QByteArray::number(UnscaledDpi));
    const int scale = WholeNumberScale(desktop->factor, desktop->available, designedSize);
    if (scale > 1)
        qputenv("QT_SCALE_FACTOR", QByteArray::number(scale));
}
