#include "window_manager_fixture.h"

#include <cstdio>
#include <string>

using namespace std::chrono_literals;

namespace {

// What a test that waited in vain last saw of the window, for its failure's report.
std::string DescribeWindow(const std::optional<ManagedWindow>& window, bool programRuns) {
    if (!programRuns)
        return "the program has ended";
    if (!window)
        return "the window manager lists no window of the program";
    const QRect c = window->client;
    return "the window manager lists the program's window at " + std::to_string(c.x()) + "," +
           std::to_string(c.y()) + " " + std::to_string(c.width()) + "x" +
           std::to_string(c.height()) + (window->maximised ? ", maximised" : ", not maximised") +
           (window->fullScreen ? ", full screen" : "");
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
        std::fprintf(stderr, "%s\n", DescribeWindow(window, Program().StillRunning()).c_str());
    return window;
}
