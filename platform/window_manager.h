#pragma once

// Whether someone else looks after the program's windows: maximises them, frames them,
// makes them full screen and activates them. A Wayland compositor always does, and a
// client there may not give its window a size the compositor has not offered; on X11 a
// window manager does when one runs. On an X server without one (a bare Xvfb), and on
// the offscreen platform of the tests, the program does these itself.

// True on Wayland; on X11 while a window manager that follows the desktop conventions
// (EWMH) runs; false elsewhere (the offscreen platform of the tests).
bool WindowManagerRuns();

// True when the program's windows are on a Wayland compositor (Qt's wayland platform).
bool OnWayland();
