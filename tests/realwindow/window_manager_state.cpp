/*
 * Reads how the window manager treats a program's window and asks it to undo a maximised state.
 * Each public function opens its own connection and closes it on return, so no state is carried
 * between calls except the process-wide error handler. Property fetches the raw items they
 * interpret, and ListedWindowOf leads from a process id to the window that ManagedWindowOf
 * describes and RequestNotMaximised addresses.
 */
#include "window_manager_state.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using DisplayHandle = std::unique_ptr<Display, decltype(&XCloseDisplay)>;

// A window can go while it is read; its properties then read as missing.
int IgnoreError(Display*, XErrorEvent*) {
    return 0;
}

// The handler is set before connecting, so it covers each request made on the connection. The
// handle is empty when no server answers, which callers must check.
DisplayHandle OpenDisplay() {
    XSetErrorHandler(IgnoreError);
    return DisplayHandle(XOpenDisplay(nullptr), &XCloseDisplay);
}

// The 32-bit items of a property, as Xlib hands them out (in longs).
std::vector<unsigned long> Property(Display* display, Window window, const char* name, Atom type) {
    Atom actualType = 0;
    int format = 0;
    unsigned long items = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    // Reads at most 1024 items. A missing property, another type or a format other than 32 comes
    // back as an empty list, so callers check the size before indexing.
    if (XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 1024, False, type,
                           &actualType, &format, &items, &remaining, &data) != Success ||
        data == nullptr)
        return {};
    std::vector<unsigned long> values;
    if (format == 32) {
        const auto* longs = reinterpret_cast<const unsigned long*>(data);
        values.assign(longs, longs + items);
    }
    XFree(data);
    return values;
}

bool Holds(const std::vector<unsigned long>& values, unsigned long value) {
    for (const unsigned long v : values)
        if (v == value)
            return true;
    return false;
}

QRect ClientArea(Display* display, Window window) {
    Window root = 0;
    int x = 0;
    int y = 0;
    unsigned int width = 0;
    unsigned int height = 0;
    unsigned int border = 0;
    unsigned int depth = 0;
    // The position given here is relative to the parent, which is the frame once a window manager
    // has wrapped the window. It serves for the size and the root; the next call replaces x and y
    // with the place of the window's own corner on the screen.
    XGetGeometry(display, window, &root, &x, &y, &width, &height, &border, &depth);
    Window child = 0;
    XTranslateCoordinates(display, window, root, 0, 0, &x, &y, &child);
    return QRect(x, y, static_cast<int>(width), static_cast<int>(height));
}

// The window manager's window of the program with process id `pid`.
std::optional<Window> ListedWindowOf(Display* d, pid_t pid) {
    for (const unsigned long window :
         Property(d, DefaultRootWindow(d), "_NET_CLIENT_LIST", XA_WINDOW)) {
        const std::vector<unsigned long> owner = Property(d, window, "_NET_WM_PID", XA_CARDINAL);
        // The first match in the list wins if the program has several windows.
        if (owner.size() == 1 && static_cast<pid_t>(owner[0]) == pid)
            return window;
    }
    return std::nullopt;
}

} // namespace

std::optional<ManagedWindow> ManagedWindowOf(pid_t pid) {
    const DisplayHandle display = OpenDisplay();
    if (!display)
        return std::nullopt;
    Display* d = display.get();
    if (const std::optional<Window> window = ListedWindowOf(d, pid)) {
        ManagedWindow managed;
        // The properties are read one by one, so a window that is changing may be caught between
        // two states.
        managed.client = ClientArea(d, *window);
        const std::vector<unsigned long> extents =
            Property(d, *window, "_NET_FRAME_EXTENTS", XA_CARDINAL);
        // The property runs left, right, top, bottom, while QMargins takes left, top, right,
        // bottom: 1, 1, 20, 5 becomes QMargins(1, 20, 1, 5). Without the property the frame keeps
        // its initial value.
        if (extents.size() == 4)
            managed.frame = QMargins(static_cast<int>(extents[0]), static_cast<int>(extents[2]),
                                     static_cast<int>(extents[1]), static_cast<int>(extents[3]));
        const std::vector<unsigned long> state = Property(d, *window, "_NET_WM_STATE", XA_ATOM);
        // A window stretched in one direction alone does not count as maximised.
        managed.maximised = Holds(state, XInternAtom(d, "_NET_WM_STATE_MAXIMIZED_VERT", False)) &&
                            Holds(state, XInternAtom(d, "_NET_WM_STATE_MAXIMIZED_HORZ", False));
        managed.fullScreen = Holds(state, XInternAtom(d, "_NET_WM_STATE_FULLSCREEN", False));
        return managed;
    }
    return std::nullopt;
}

QRect WorkArea() {
    const DisplayHandle display = OpenDisplay();
    if (!display)
        return {};
    const std::vector<unsigned long> area =
        Property(display.get(), DefaultRootWindow(display.get()), "_NET_WORKAREA", XA_CARDINAL);
    // The property holds four numbers per desktop; the first desktop's are used.
    if (area.size() < 4)
        return {};
    return QRect(static_cast<int>(area[0]), static_cast<int>(area[1]), static_cast<int>(area[2]),
                 static_cast<int>(area[3]));
}

// Tests that the property is present, not what it names. WindowManagerFixture::SetUp polls this,
// so a server that cannot be reached is simply "not yet".
bool WindowManagerAnnounced() {
    const DisplayHandle display = OpenDisplay();
    return display && !Property(display.get(), DefaultRootWindow(display.get()),
                                "_NET_SUPPORTING_WM_CHECK", XA_WINDOW)
                           .empty();
}

// True means that the request was sent, not that it was carried out: the window manager acts on it
// in its own time, so the outcome has to be awaited through ManagedWindowOf.
bool RequestNotMaximised(pid_t pid) {
    const DisplayHandle display = OpenDisplay();
    if (!display)
        return false;
    Display* d = display.get();
    const std::optional<Window> window = ListedWindowOf(d, pid);
    if (!window)
        return false;
    constexpr long Remove = 0;
    XEvent request{};
    request.xclient.type = ClientMessage;
    request.xclient.window = *window;
    request.xclient.message_type = XInternAtom(d, "_NET_WM_STATE", False);
    request.xclient.format = 32;
    request.xclient.data.l[0] = Remove;
    // One message carries both directions, so they are removed together.
    request.xclient.data.l[1] =
        static_cast<long>(XInternAtom(d, "_NET_WM_STATE_MAXIMIZED_VERT", False));
    request.xclient.data.l[2] =
        static_cast<long>(XInternAtom(d, "_NET_WM_STATE_MAXIMIZED_HORZ", False));
    request.xclient.data.l[3] = 1; // from a normal application
    // The event names the program's window but goes to the root with these masks, because the
    // window manager listens there for such requests.
    XSendEvent(d, DefaultRootWindow(d), False, SubstructureRedirectMask | SubstructureNotifyMask,
               &request);
    XFlush(d);
    return true;
}
