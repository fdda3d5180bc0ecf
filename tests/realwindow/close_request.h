#pragma once

// The close request a window manager sends when the user clicks a window's close
// button: a WM_PROTOCOLS client message with WM_DELETE_WINDOW. On a bare X server no
// window manager runs, so the test sends it itself.

#include <sys/types.h>

// Sends the request to every mapped top-level window of process `pid`; false when
// there is none (or no X server).
bool SendCloseRequest(pid_t pid);
