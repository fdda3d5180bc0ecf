#pragma once

// The top-level windows a running program shows on the X server.

#include <X11/Xlib.h>
#include <sys/types.h>
#include <vector>

// The mapped children of the root window that carry `pid` as their owner (_NET_WM_PID).
std::vector<Window> ShownWindowsOf(Display* display, pid_t pid);
