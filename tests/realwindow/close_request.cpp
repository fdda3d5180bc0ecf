/*
 * Opens its own X connection, posts a WM_DELETE_WINDOW message to each window found for a process,
 * and tells whether at least one was addressed, not whether the program obeyed.
 */
#include "close_request.h"

#include "program_windows.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <memory>

namespace {

using DisplayHandle = std::unique_ptr<Display, decltype(&XCloseDisplay)>;

void SendDeleteWindow(Display* display, Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the server delivers the event to the client that created the
    // window, whatever events it selected.
    XSendEvent(display, window, False, NoEventMask, &event);
}

} // namespace

bool SendCloseRequest(pid_t pid) {
    const DisplayHandle display(XOpenDisplay(nullptr), &XCloseDisplay);
    if (!display)
        return false;
    bool sent = false;
    for (const Window window : ShownWindowsOf(display.get(), pid)) {
        SendDeleteWindow(display.get(), window);
        sent = true;
    }
    XFlush(display.get());
    return sent;
}
