// The program's window on X11 carries the class that its desktop entry names
// (StartupWMClass), so that a dock or task bar shows the entry's icon and name for it.
// (On Wayland the app_id does this; see wayland_test.cpp.)

#include "private_session_bus.h"
#include "running_program.h"
#include "x_server.h"

#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <thread>

// Xlib's macros (None, Bool ...) last, after Qt's and GoogleTest's headers.
#include "program_windows.h"

#include <X11/Xutil.h>

namespace {

using namespace std::chrono_literals;

// The value of `key` in the desktop entry's main group.
std::optional<std::string> EntryValue(const std::string& path, const std::string& key) {
    std::ifstream entry(path);
    for (std::string line; std::getline(entry, line);)
        if (line.rfind(key + "=", 0) == 0)
            return line.substr(key.size() + 1);
    return std::nullopt;
}

struct WindowClass {
    std::string instance;
    std::string name;
};

std::optional<WindowClass> ClassOf(Display* display, Window window) {
    XClassHint hint{};
    if (XGetClassHint(display, window, &hint) == 0)
        return std::nullopt;
    WindowClass result{hint.res_name != nullptr ? hint.res_name : "",
                       hint.res_class != nullptr ? hint.res_class : ""};
    XFree(hint.res_name);
    XFree(hint.res_class);
    return result;
}

TEST(DesktopIdentityTest, TheWindowsClassOnX11IsTheDesktopEntrysStartupWMClass) {
    const std::optional<std::string> startupClass =
        EntryValue(ORVANI_DESKTOP_ENTRY_SOURCE, "StartupWMClass");
    ASSERT_TRUE(startupClass.has_value()) << "the desktop entry names no StartupWMClass";

    const XServer server(QSize(1280, 1024));
    ASSERT_TRUE(server.Running()) << "Xvfb did not start";
    const PrivateSessionBus bus;
    ASSERT_TRUE(bus.Running()) << "dbus-daemon did not start";
    RunningProgram program({"QT_QPA_PLATFORM=xcb", "WAYLAND_DISPLAY="});
    ASSERT_TRUE(program.Started());
    const std::unique_ptr<Display, decltype(&XCloseDisplay)> display(XOpenDisplay(nullptr),
                                                                     &XCloseDisplay);
    ASSERT_TRUE(display);
    std::vector<Window> windows;
    for (int attempt = 0; attempt < 300 && windows.empty() && program.StillRunning(); ++attempt) {
        std::this_thread::sleep_for(100ms);
        windows = ShownWindowsOf(display.get(), program.Pid());
    }
    ASSERT_EQ(windows.size(), 1u) << "the program shows no single window";
    const std::optional<WindowClass> windowClass = ClassOf(display.get(), windows.front());
    ASSERT_TRUE(windowClass.has_value()) << "the window has no WM_CLASS";
    EXPECT_EQ(windowClass->name, *startupClass);
    EXPECT_EQ(windowClass->instance, "orvani");
}

} // namespace
