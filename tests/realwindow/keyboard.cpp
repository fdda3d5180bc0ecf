/*
 * Sends key presses by running xdotool in a shell, and moves the X input focus over a display
 * connection opened for that one call.
 */
#include "keyboard.h"

#include "program_windows.h"

#include <cstdlib>
#include <memory>

void PressKey(const std::string& keyName) {
    const std::string command = "xdotool key " + keyName;
    [[maybe_unused]] const int status = std::system(command.c_str());
}

void FocusWindowsOf(pid_t pid) {
    const std::unique_ptr<Display, decltype(&XCloseDisplay)> display(XOpenDisplay(nullptr),
                                                                     &XCloseDisplay);
    if (!display)
        return;
    for (const Window window : ShownWindowsOf(display.get(), pid))
        XSetInputFocus(display.get(), window, RevertToParent, CurrentTime);
    // Returns only once the server has processed the focus requests.
    XSync(display.get(), False);
}
