// The classroom's keys through real key presses (xdotool) on a real X server: F5 runs a
// revolution to its end (the star on its pixel, the date 19.5.2018), F5 and Shift+F5
// during a revolution (running or paused) change nothing, Page Down pauses and continues, Ctrl+N
// during a run starts over with the start look, Ctrl+Q during "viele Umläufe" ends the program.
// Full screen under a window manager (openbox, on an X server of the test's own), which marks the
// window's state (_NET_WM_STATE_FULLSCREEN) and takes its frame away: F11 switches it on and off,
// Escape leaves it. (Without a window manager the maximised window already covers the whole screen,
// so full screen shows no difference there; that path is tested headless.)

#include "acceptance_test.h"
#include "expected_sky.h"
#include "keyboard.h"
#include "mouse.h"
#include "window_manager_fixture.h"
#include "window_places.h"

#include <algorithm>
#include <cmath>
#include <thread>

namespace {

using namespace std::chrono_literals;

const ShownDate StartDate{"4", "5", "2002"};
const ShownDate DateAfterOneRevolution{"19", "5", "2018"};
const QRgb BackdropColour = qRgb(0x5C, 0x5C, 0x5C);
const QRgb OutlineBlack = qRgb(0, 0, 0);
const QRgb PanelFace = qRgb(0xD6, 0xD6, 0xD6);

class ShortcutKeysTest : public AcceptanceTest {
  protected:
    // The simulation shown, the speed bar at the start's setting, the window holding the
    // keyboard focus and the pointer parked away from every control.
    void OpenSimulationForKeys() {
        StartAndOpenSimulation();
        ASSERT_FALSE(HasFatalFailure());
        MovePointerAway();
        FocusWindowsOf(Program().Pid());
    }

    // The simulation shown at the fastest speed, the window holding the focus, and F5
    // pressed: a revolution runs.
    void StartRevolutionByKeyAtFullSpeed() {
        StartAndOpenSimulation();
        ASSERT_FALSE(HasFatalFailure());
        SetFastestSpeed();
        MovePointerAway();
        FocusWindowsOf(Program().Pid());
        PressKey("F5");
    }

    // The same at the start's speed: a revolution takes long enough that a key pressed
    // after a look at the date still comes during it, under the sanitizers too (reading
    // the date through the accessibility bus takes seconds there).
    void StartRevolutionByKey() {
        OpenSimulationForKeys();
        ASSERT_FALSE(HasFatalFailure());
        PressKey("F5");
    }

    // A revolution at full speed takes seconds, but well over a minute under the
    // sanitizers on a busy machine: the limits only bound a failing case.
    void WaitForYear(int year) {
        ASSERT_TRUE(WaitUntil([&] { return DateShown().Year() >= year; }, 180s))
            << "the run did not reach " << year << "; the date shows " << DateShown();
    }

    void WaitForTheRevolutionsEnd() {
        ASSERT_TRUE(WaitUntil([&] { return DateShown() == DateAfterOneRevolution; }, 180s))
            << "the revolution did not end; the date shows " << DateShown();
    }

    // The screen once the sky view has stood still over three screenshots.
    QImage ScreenWithSkyStill() {
        return WaitForSkyStill([](const QImage&) { return true; }, 60s);
    }
};

TEST_F(ShortcutKeysTest, F5RunsARevolutionToItsEnd) {
    StartRevolutionByKeyAtFullSpeed();
    ASSERT_FALSE(HasFatalFailure());
    WaitForTheRevolutionsEnd();
    ASSERT_FALSE(HasFatalFailure());
    const QImage screen = ScreenWithSkyStill();
    ASSERT_FALSE(screen.isNull());
    EXPECT_EQ(DateShown(), DateAfterOneRevolution);
    EXPECT_EQ(DifferingPixels(Crop(screen, place::SkyView), DiscOver(InvertedPlainSky())), 0);
}

// A second press on a presenter's remote: the revolution goes on and ends on 19.5.2018
// with the star at periapsis, where a nested run would have sent the star back to
// periapsis in mid-revolution and the date on to 2034.
struct RunKeyDuringARevolution {
    const char* name;
    const char* key;
    bool whilePaused;
};

class RunKeyDuringARevolutionTest : public ShortcutKeysTest,
                                    public testing::WithParamInterface<RunKeyDuringARevolution> {};

TEST_P(RunKeyDuringARevolutionTest, ChangesNothing) {
    const RunKeyDuringARevolution& key = GetParam();
    StartRevolutionByKey();
    ASSERT_FALSE(HasFatalFailure());
    WaitForYear(2005);
    ASSERT_FALSE(HasFatalFailure());
    if (key.whilePaused) {
        PressKey("Next");
        const std::optional<ShownDate> paused = DateStandingStill();
        ASSERT_TRUE(paused.has_value()) << "the date did not stand still after Page Down";
        PressKey(key.key);
        EXPECT_EQ(DateStandingStill(), paused) << "the key let the date go on";
        PressKey("Next");
    } else {
        PressKey(key.key);
    }
    WaitForTheRevolutionsEnd();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(DateStandingStill(), DateAfterOneRevolution);
    const QImage screen = ScreenWithSkyStill();
    ASSERT_FALSE(screen.isNull());
    EXPECT_EQ(DifferingPixels(Crop(screen, place::SkyView), DiscOver(InvertedPlainSky())), 0);
}

INSTANTIATE_TEST_SUITE_P(Keys, RunKeyDuringARevolutionTest,
                         testing::Values(RunKeyDuringARevolution{"F5WhileRunning", "F5", false},
                                         RunKeyDuringARevolution{"ShiftF5WhileRunning", "shift+F5",
                                                                 false},
                                         RunKeyDuringARevolution{"F5WhilePaused", "F5", true}),
                         [](const testing::TestParamInfo<RunKeyDuringARevolution>& info) {
                             return std::string(info.param.name);
                         });

// On a bare X server nobody activates the window: it takes the keyboard itself, so F11
// right after the start, before any click, grows the lesson to the screen (1280 × 1024:
// 1.25 times, in the middle, the backdrop above it where the title panel stood).
TEST_F(ShortcutKeysTest, F11RightAfterTheStartGrowsTheLessonWithoutAClick) {
    StartProgram();
    ASSERT_FALSE(HasFatalFailure());
    PressKey("F11");
    const QPoint whereTheTitlePanelStood(13, 15);
    const QImage screen = WaitForScreen(
        [&](const QImage& s) { return s.pixel(whereTheTitlePanelStood) == BackdropColour; }, 60s);
    EXPECT_EQ(screen.pixel(whereTheTitlePanelStood), BackdropColour)
        << "F11 did not reach the window before a click";
}

TEST_F(ShortcutKeysTest, PageDownPausesTheRunAndPageDownAgainContinuesIt) {
    OpenSimulationForKeys();
    ASSERT_FALSE(HasFatalFailure());
    PressKey("F5");
    WaitForYear(2004);
    ASSERT_FALSE(HasFatalFailure());

    PressKey("Next");
    const std::optional<ShownDate> paused = DateStandingStill();
    ASSERT_TRUE(paused.has_value()) << "the date did not stand still after Page Down";
    const QImage first = Screen();
    std::this_thread::sleep_for(1s);
    const QImage second = Screen();
    EXPECT_EQ(Crop(second, place::UsefulArea), Crop(first, place::UsefulArea))
        << "the window changed while paused";
    EXPECT_EQ(DateShown(), *paused);

    PressKey("Next");
    EXPECT_TRUE(WaitUntil([&] { return DateShown() != *paused; }, 60s))
        << "the date stood still after the second Page Down at " << *paused;
}

TEST_F(ShortcutKeysTest, CtrlNDuringARunStartsOverWithTheStartLook) {
    OpenSimulationForKeys();
    ASSERT_FALSE(HasFatalFailure());
    PressKey("F5");
    WaitForYear(2005);
    ASSERT_FALSE(HasFatalFailure());

    PressKey("ctrl+n");
    ASSERT_TRUE(WaitUntil([&] { return DateShown() == StartDate; }, 60s))
        << "the date shows " << DateShown();
    const std::optional<ShownDate> after = DateStandingStill();
    EXPECT_EQ(after, StartDate) << "the run went on after Ctrl+N";
    // The start look: the star on its start pixel over the inverted plain sky.
    const QImage screen = ScreenWithSkyStill();
    EXPECT_EQ(DifferingPixels(Crop(screen, place::SkyView), DiscOver(InvertedPlainSky())), 0);
}

TEST_F(ShortcutKeysTest, CtrlQDuringManyRevolutionsEndsTheProgram) {
    OpenSimulationForKeys();
    ASSERT_FALSE(HasFatalFailure());
    PressKey("shift+F5");
    WaitForYear(2004);
    ASSERT_FALSE(HasFatalFailure());
    PressKey("ctrl+q");
    EXPECT_EQ(Program().WaitForExit(60s), 0);
}

class FullScreenTest : public WindowManagerFixture {
  protected:
    static bool Maximised(const ManagedWindow& window) {
        return window.maximised && !window.fullScreen && window.frame.top() > 0;
    }

    static bool FillsTheScreen(const ManagedWindow& window) {
        return window.fullScreen && window.client == QRect(QPoint(0, 0), ScreenSize) &&
               window.frame.isNull();
    }

    // The screen once two screenshots in a row agree.
    QImage StableScreen() {
        QImage previous;
        return WaitForScreen(
            [&](const QImage& screen) {
                const bool same = screen == previous;
                previous = screen;
                return same;
            },
            60s);
    }
};

TEST_F(FullScreenTest, F11FillsTheScreenWithoutFrameEscapeAndF11GoBackToTheMaximisedWindow) {
    LaunchProgram();
    ASSERT_FALSE(HasFatalFailure());
    const std::optional<ManagedWindow> maximised = WindowOnce(Maximised);
    ASSERT_TRUE(maximised && Maximised(*maximised)) << "the window was not maximised";
    FocusWindowsOf(Program().Pid());
    PressKey("Return"); // "Simulation", which has the focus at start
    MovePointerTo({ScreenSize.width() - 40, ScreenSize.height() - 40});
    const QRect framedLayout = place::UsefulArea.translated(maximised->client.topLeft());
    const QImage layout = Crop(StableScreen(), framedLayout);
    ASSERT_EQ(layout.pixel(place::RunPanel + QPoint(4, 40)), PanelFace)
        << "Return did not open the simulation";

    for (const char* leave : {"Escape", "F11"}) {
        PressKey("F11");
        const std::optional<ManagedWindow> full = WindowOnce(FillsTheScreen);
        ASSERT_TRUE(full.has_value());
        ASSERT_TRUE(FillsTheScreen(*full))
            << "F11 did not fill the screen without a frame; the window stands at "
            << full->client.x() << "," << full->client.y() << " " << full->client.width() << "x"
            << full->client.height();
        // The lesson grown to fit the screen, in its middle (the projector's mode, tested
        // on larger screens in projector_test.cpp); the backdrop, outlined in black, over
        // the rest of the screen.
        const QPoint scaledRunPanelFace =
            place::InFullScreen(ScreenSize, place::RunPanel + QPoint(4, 40));
        const QPoint corner(ScreenSize.width() - 1, ScreenSize.height() - 1);
        const QImage screen = WaitForScreen(
            [&](const QImage& shown) {
                return shown.pixel(scaledRunPanelFace) == PanelFace &&
                       shown.pixel(corner - QPoint(60, 10)) == BackdropColour;
            },
            60s);
        EXPECT_EQ(screen.pixel(scaledRunPanelFace), PanelFace);
        EXPECT_EQ(screen.pixel(corner), OutlineBlack);
        EXPECT_EQ(screen.pixel(corner - QPoint(60, 10)), BackdropColour);
        EXPECT_EQ(screen.pixel(0, 0), OutlineBlack);

        PressKey(leave);
        const auto back = WindowOnce([&](const ManagedWindow& window) {
            return Maximised(window) && window.client == maximised->client;
        });
        ASSERT_TRUE(back && Maximised(*back)) << leave << " did not leave full screen";
        EXPECT_EQ(back->client, maximised->client) << "after " << leave;
        // The designed size again, pixel for pixel.
        const QImage again = WaitForScreen(
            [&](const QImage& shown) { return Crop(shown, framedLayout) == layout; }, 60s);
        EXPECT_EQ(Crop(again, framedLayout), layout) << "after " << leave;
    }
}

} // namespace
