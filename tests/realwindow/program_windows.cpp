/*
 * Filters the root window's direct children down to those that are viewable and carry the wanted
 * process id, asking the X server anew on each call.
 */
#include "program_windows.h"

#include <X11/Xatom.h>
#include <optional>

namespace {

std::vector<Window> TopLevelWindows(Display* display) {
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count) == 0)
        return {};
    std::vector<Window> windows(children, children + count);
    XFree(children);
    return windows;
}

bool Mapped(Display* display, Window window) {
    XWindowAttributes attributes{};
    return XGetWindowAttributes(display, window, &attributes) != 0 &&
           attributes.map_state == IsViewable;
}

// The process id the window's owner put on it (_NET_WM_PID), if any.
std::optional<pid_t> OwnerPid(Display* display, Window window) {
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    Atom type = 0;
    int format = 0;
    unsigned long items = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format,
                           &items, &remaining, &data) != Success ||
        data == nullptr)
        return std::nullopt;
    std::optional<pid_t> pid;
    // Xlib hands back format 32 items as longs, which are 64 bits wide on 64-bit Linux, hence the
    // read through unsigned long. A window without the property has format 0 and yields no pid.
    if (format == 32 && items == 1)
        pid = static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data));
    XFree(data);
    return pid;
}

} // namespace

std::vector<Window> ShownWindowsOf(Display* display, pid_t pid) {
    std::vector<Window> shown;
    // An empty optional equals no pid, so windows that name no owner are left out.
    for (const Window window : TopLevelWindows(display))
        if (Mapped(display, window) && OwnerPid(display, window) == pid)
            shown.push_back(window);
    return shown;
}
