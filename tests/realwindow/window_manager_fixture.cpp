#include "window_manager_fixture.h"

#include <cstdio>
#include <fstream>
#include <string>

using namespace std::chrono_literals;

namespace {

// Where a process waits in the kernel ("poll_schedule_timeout" while idle in its event
// loop, "futex_wait_queue" on a lock), or that it has ended.
std::string WaitingIn(pid_t pid) {
    std::ifstream channel("/proc/" + std::to_string(pid) + "/wchan");
    std::string name;
    if (!channel || !std::getline(channel, name))
        return "ended";
    return "waiting in " + (name.empty() || name == "0" ? std::string("nothing (running)") : name);
}

// What a test that waited in vain last saw of the window and of the two processes, for
// its failure's report.
std::string DescribeWindow(const std::optional<ManagedWindow>& window, pid_t program,
                           pid_t windowManager) {
    std::string seen = "the window manager lists no window of the program";
    if (window) {
        const QRect c = window->client;
        seen = "the window manager lists the program's window at " + std::to_string(c.x()) + "," +
               std::to_string(c.y()) + " " + std::to_string(c.width()) + "x" +
               std::to_string(c.height()) +
               (window->maximised ? ", maximised" : ", not maximised") +
               (window->fullScreen ? ", full screen" : "");
    }
    return seen + "; the program: " + WaitingIn(program) + "; openbox: " + WaitingIn(windowManager);
}

} // namespace

void WindowManagerFixture::SetUp() {
    ASSERT_TRUE(server_.Running()) << "Xvfb did not start";
    AcceptanceTest::SetUp();
    if (IsSkipped())
        return;
    windowManager_ = std::make_unique<BackgroundProcess>("openbox");
    ASSERT_TRUE(windowManager_->Started()) << "openbox did not start";
    ASSERT_TRUE(WaitUntil(WindowManagerAnnounced, 60s)) << "openbox did not announce itself";
}

void WindowManagerFixture::TearDown() {
    AcceptanceTest::TearDown();
    windowManager_.reset();
}

std::optional<ManagedWindow>
WindowManagerFixture::WindowOnce(const std::function<bool(const ManagedWindow&)>& state) {
    std::optional<ManagedWindow> window;
    const bool reached = WaitUntil(
        [&] {
            window = ManagedWindowOf(Program().Pid());
            return window && state(*window);
        },
        60s);
    if (!reached)
        std::fprintf(stderr, "%s\n",
                     DescribeWindow(window, Program().Pid(), windowManager_->Pid()).c_str());
    return window;
}
