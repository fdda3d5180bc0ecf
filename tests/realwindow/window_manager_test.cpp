// The program under a window manager (openbox, on an X server of the test's own): the
// window manager maximises the window, its frame with the title bar stands on the
// screen, the client area inside the work area, and the frame's close button ends the
// program.

#include "mouse.h"
#include "window_manager_fixture.h"

namespace {

using namespace std::chrono_literals;

class WindowManagerTest : public WindowManagerFixture {
  protected:
    // The program's window once the window manager reports it maximised; else as it is.
    std::optional<ManagedWindow> MaximisedWindow() {
        return WindowOnce([](const ManagedWindow& window) { return window.maximised; });
    }
};

TEST_F(WindowManagerTest, MaximisesTheWindowWithItsFrameOnTheScreen) {
    LaunchProgram();
    ASSERT_FALSE(HasFatalFailure());
    const std::optional<ManagedWindow> window = MaximisedWindow();
    ASSERT_TRUE(window.has_value()) << "the window manager lists no window of the program";
    EXPECT_TRUE(window->maximised) << "the window manager did not mark the window maximised";
    EXPECT_GT(window->frame.top(), 0) << "no title bar";
    const QRect screen(QPoint(0, 0), ScreenSize);
    EXPECT_TRUE(screen.contains(window->Frame()))
        << "frame " << window->Frame().x() << "," << window->Frame().y() << " "
        << window->Frame().width() << "x" << window->Frame().height();
    const QRect workArea = WorkArea();
    ASSERT_FALSE(workArea.isEmpty());
    EXPECT_TRUE(workArea.contains(window->client));
    // Maximised: the frame fills the work area's width.
    EXPECT_EQ(window->Frame().width(), workArea.width());
}

TEST_F(WindowManagerTest, TheFramesCloseButtonEndsTheProgram) {
    LaunchProgram();
    ASSERT_FALSE(HasFatalFailure());
    const std::optional<ManagedWindow> window = MaximisedWindow();
    ASSERT_TRUE(window && window->maximised);
    // Openbox puts the close button at the title bar's right end.
    const QRect frame = window->Frame();
    ClickAt({frame.right() - window->frame.right() - 8, frame.top() + window->frame.top() / 2});
    EXPECT_EQ(Program().WaitForExit(60s), 0);
}

} // namespace
