#pragma once

// How a program's top-level window names itself to the desktop: the title that title
// bars and task bars show, and the icon beside it, read back from the X server.

#include <QImage>
#include <optional>
#include <string>
#include <sys/types.h>

struct WindowIdentity {
    std::string name;       // _NET_WM_NAME, UTF-8
    std::string legacyName; // WM_NAME, for window managers that know no other
    QImage icon;            // the largest picture of _NET_WM_ICON, ARGB32; null if none
};

// The window that the program with process id `pid` owns, as the window manager lists
// it (_NET_CLIENT_LIST); nothing while it lists none of its windows.
std::optional<WindowIdentity> IdentityOf(pid_t pid);
