#pragma once

// Real key presses on the X screen, through xdotool, to the window with the focus.

#include <string>
#include <sys/types.h>

// Gives the X input focus to the windows of the program with process id `pid`, as a
// window manager does when the user clicks on one: without a window manager nobody
// activates them, and Qt reports no control as focused.
void FocusWindowsOf(pid_t pid);

// Presses and releases the key with this X key name: "Return", "KP_Enter", "Tab",
// "Down", "space".
void PressKey(const std::string& keyName);
