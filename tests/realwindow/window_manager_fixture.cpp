#include "window_manager_fixture.h"

using namespace std::chrono_literals;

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
    WaitUntil(
        [&] {
            window = ManagedWindowOf(Program().Pid());
            return window && state(*window);
        },
        30s);
    return window;
}
