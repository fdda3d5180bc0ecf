#pragma once

// Whether a window manager looks after the program's windows: maximises them, frames
// them and activates them. On an X server without one (a bare Xvfb), the program does
// these itself.

// True on X11 while a window manager that follows the desktop conventions (EWMH) runs;
// false on other platforms (the offscreen one of the tests), where the program keeps
// placing its window itself.
bool WindowManagerRuns();
