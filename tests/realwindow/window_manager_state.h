#pragma once

// What a window manager made of the program's window, read from the X server: its
// state, its frame and the work area it may fill (the EWMH properties).

#include <QMargins>
#include <QRect>
#include <optional>
#include <sys/types.h>

struct ManagedWindow {
    QRect client;            // the window's client area on the screen
    QMargins frame;          // the frame's extents around it (_NET_FRAME_EXTENTS)
    bool maximised = false;  // _NET_WM_STATE holds both maximised states
    bool fullScreen = false; // _NET_WM_STATE holds _NET_WM_STATE_FULLSCREEN

    QRect Frame() const { return client.marginsAdded(frame); }
};

// The top-level window that the program with process id `pid` owns, as the window
// manager lists it (_NET_CLIENT_LIST); nothing while it lists none of its windows.
std::optional<ManagedWindow> ManagedWindowOf(pid_t pid);

// Asks the window manager to take the program's window out of the maximised state, as
// its frame's button would (an EWMH _NET_WM_STATE request); false if it lists no window
// of the program.
bool RequestNotMaximised(pid_t pid);

// The work area of the first desktop (_NET_WORKAREA); empty while none is set.
QRect WorkArea();

// Whether a window manager has announced itself on the root window.
bool WindowManagerAnnounced();
