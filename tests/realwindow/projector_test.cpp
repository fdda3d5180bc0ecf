// The lesson on a projector, under openbox, on 1920 × 1080 and 3840 × 2160: maximised it
// stands at its designed size in the top-left corner; full screen grows it to the
// largest size at which it fits, in the middle of the screen; Ctrl+− and Ctrl++ step the
// size and Ctrl+0 brings back the designed size. The sky view is measured on the screen
// as the dark area the start shows (light drawings on a dark sky).

#include "keyboard.h"
#include "mouse.h"
#include "screenshot.h"
#include "window_manager_fixture.h"
#include "window_places.h"

#include <X11/Xlib.h>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

const QRgb PanelFace = qRgb(0xD6, 0xD6, 0xD6);
const QRgb DarkSky = qRgb(0, 0, 0);

// The lesson, every panel and the legend beneath the sky, with the backdrop's margin.
const QSize LessonExtent(1021, 796);

int Scaled(int designed, double scale) {
    return static_cast<int>(std::lround(designed * scale));
}

// A point of the sky view at `scale` in full screen: its left edge's column plus 20, on
// the designed row 300, far from the black hole and the star's start.
QPoint SkyInside(QSize screen, double scale) {
    const QPoint lesson((screen.width() - Scaled(LessonExtent.width(), scale)) / 2,
                        (screen.height() - Scaled(LessonExtent.height(), scale)) / 2);
    return lesson + QPoint(Scaled(8, scale) + 20, Scaled(8 + 300, scale));
}

double Fitting(QSize screen) {
    return std::min(static_cast<double>(screen.width()) / LessonExtent.width(),
                    static_cast<double>(screen.height()) / LessonExtent.height());
}

// The dark run of the sky along row `y` that contains `inside`: its left end and width.
std::pair<int, int> DarkRun(const QImage& screen, QPoint inside) {
    int left = inside.x();
    int right = inside.x();
    const auto dark = [&](int x) { return screen.pixel(x, inside.y()) == DarkSky; };
    while (left > 0 && dark(left - 1))
        --left;
    while (right + 1 < screen.width() && dark(right + 1))
        ++right;
    return {left, right - left + 1};
}

class ProjectorTest : public WindowManagerFixture, public testing::WithParamInterface<QSize> {
  protected:
    ProjectorTest() : WindowManagerFixture(GetParam()) {}

    // The sky view's left edge and width once two screenshots in a row agree on them and
    // `expectedWidth` is reached, or 15 s have passed.
    std::pair<int, int> SkyOnScreen(int expectedWidth, QPoint inside) {
        std::pair<int, int> sky;
        WaitForScreen(
            [&](const QImage& screen) {
                const bool dark = screen.pixel(inside) == DarkSky;
                sky = dark ? DarkRun(screen, inside) : std::pair<int, int>{};
                return dark && std::abs(sky.second - expectedWidth) <= 2;
            },
            60s);
        return sky;
    }
};

TEST_P(ProjectorTest, MaximisedAtTheDesignedSizeFullScreenFilledKeysStepTheSize) {
    const QSize screen = GetParam();
    LaunchProgram();
    ASSERT_FALSE(HasFatalFailure());
    const auto maximised = WindowOnce([](const ManagedWindow& w) { return w.maximised; });
    ASSERT_TRUE(maximised && maximised->maximised) << "the window was not maximised";
    FocusWindowsOf(Program().Pid());
    const QPoint titleFace = maximised->client.topLeft() + QPoint(13, 15);
    ASSERT_EQ(WaitForScreen([&](const QImage& s) { return s.pixel(titleFace) == PanelFace; }, 30s)
                  .pixel(titleFace),
              PanelFace)
        << "the title panel did not show";
    PressKey("Return"); // "Simulation"
    MovePointerTo({screen.width() - 2, screen.height() - 2});
    const QPoint skyMiddle = maximised->client.topLeft() + QPoint(8 + 20, 8 + 300);
    const auto designed = SkyOnScreen(500, skyMiddle);
    EXPECT_EQ(designed, std::make_pair(maximised->client.left() + 8, 500))
        << "maximised, the sky view stands at its designed place and size";

    PressKey("F11");
    ASSERT_TRUE(WindowOnce([](const ManagedWindow& w) { return w.fullScreen; }).has_value());
    const double fit = Fitting(screen);
    const int fittedWidth = Scaled(500, fit);
    const QPoint fittedSkyInside = SkyInside(screen, fit);
    const auto full = SkyOnScreen(fittedWidth, fittedSkyInside);
    EXPECT_NEAR(full.second, fittedWidth, 1) << "full screen fits the lesson to the screen";
    EXPECT_NEAR(full.first, fittedSkyInside.x() - 20, 2)
        << "the lesson stands in the middle of the screen";

    struct Step {
        const char* key;
        double scale;
    };
    const Step steps[] = {
        {"ctrl+minus", fit > 2.5 ? 2.5 : 1.25}, {"ctrl+plus", fit}, {"ctrl+0", 1.0}};
    for (const Step& step : steps) {
        PressKey(step.key);
        const int width = Scaled(500, step.scale);
        const QPoint inside = SkyInside(screen, step.scale);
        const auto sky = SkyOnScreen(width, inside);
        EXPECT_NEAR(sky.second, width, 1) << "after " << step.key;
        EXPECT_NEAR(sky.first, inside.x() - 20, 2) << "after " << step.key;
    }
}

INSTANTIATE_TEST_SUITE_P(Projectors, ProjectorTest,
                         testing::Values(QSize(1920, 1080), QSize(3840, 2160)),
                         [](const testing::TestParamInfo<QSize>& info) {
                             return std::to_string(info.param.width()) + "x" +
                                    std::to_string(info.param.height());
                         });

// Where the lesson of `scale` stands in full screen, and how large it is.
QRect LessonInFullScreen(QSize screen, double scale) {
    const QSize lesson(Scaled(LessonExtent.width(), scale), Scaled(LessonExtent.height(), scale));
    return {QPoint((screen.width() - lesson.width()) / 2, (screen.height() - lesson.height()) / 2),
            lesson};
}

// The top-left corners of the dark runs at least 100 pixels long that start a dark area:
// where a sky view may begin (the start's sky is dark to its top row).
std::vector<QPoint> SkyCorners(const QImage& image) {
    std::vector<QPoint> corners;
    const auto dark = [&](int x, int y) {
        return x >= 0 && y >= 0 &&
               reinterpret_cast<const QRgb*>(image.constScanLine(y))[x] == DarkSky;
    };
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x + 100 <= image.width(); ++x) {
            if (!dark(x, y) || dark(x - 1, y) || dark(x, y - 1))
                continue;
            int run = 1;
            while (run < 100 && dark(x + run, y))
                ++run;
            if (run == 100)
                corners.emplace_back(x, y);
        }
    return corners;
}

// A look of the lesson the screen may show during a switch of size, wherever it stands:
// found by its sky view's corner.
struct LessonLook {
    QImage pixels;
    QPoint skyCorner{-1, -1};

    // The sky view's corner must lie inside the picture, not on its edge, where the
    // picture may have cut through the sky.
    explicit LessonLook(QImage lesson) : pixels(std::move(lesson)) {
        for (const QPoint corner : SkyCorners(pixels))
            if (corner.x() > 0 && corner.y() > 0) {
                skyCorner = corner;
                return;
            }
    }

    bool ShownOn(const QImage& screen) const {
        for (const QPoint corner : SkyCorners(screen))
            if (Crop(screen, QRect(corner - skyCorner, pixels.size())) == pixels)
                return true;
        return false;
    }
};

// The screen followed from a press of F11 on, every 50 ms, until two readings in a row show
// `arrived` (or 60 s have passed): each reading must show the lesson as it was or as it
// arrives, nothing between. Returns the milliseconds from the key to the first reading
// of the arrival, or −1.
struct Switch {
    int readings = 0;
    int neither = 0;
    int neitherInARow = 0; // the most in a row
    long long millisecondsToArrival = -1;
    QImage firstStrange;
};

Switch FollowF11(Display* display, const LessonLook& before, const LessonLook& arrived) {
    using Clock = std::chrono::steady_clock;
    Switch seen;
    const Clock::time_point key = Clock::now();
    PressKey("F11");
    int arrivedInARow = 0;
    int strangeInARow = 0;
    while (arrivedInARow < 2 && Clock::now() - key < 60s) {
        const Clock::time_point reading = Clock::now();
        const QImage screen = GrabScreen(display);
        ++seen.readings;
        if (arrived.ShownOn(screen)) {
            ++arrivedInARow;
            if (seen.millisecondsToArrival < 0)
                seen.millisecondsToArrival =
                    std::chrono::duration_cast<std::chrono::milliseconds>(reading - key).count();
            continue;
        }
        arrivedInARow = 0;
        if (before.ShownOn(screen)) {
            strangeInARow = 0;
        } else {
            if (seen.neither++ == 0)
                seen.firstStrange = screen;
            seen.neitherInARow = std::max(seen.neitherInARow, ++strangeInARow);
        }
        std::this_thread::sleep_until(reading + 50ms);
    }
    return seen;
}

class CleanSwitchTest : public WindowManagerFixture {
  protected:
    CleanSwitchTest() : WindowManagerFixture(Screen1080) {}
    static inline const QSize Screen1080{1920, 1080};

    // Every reading shows one of the two lessons whole: the program keeps the lesson at
    // the window's top left until the window has its new size, so that the sizes the
    // window manager shows on the way cut nothing off. The first reading that shows
    // neither is kept as a picture.
    void ExpectClean(const Switch& seen, const char* what) {
        EXPECT_GE(seen.millisecondsToArrival, 0) << what << ": the new size never showed";
        EXPECT_EQ(seen.neither, 0) << what << ": readings that showed neither lesson";
        if (!seen.firstStrange.isNull()) {
            const std::string file =
                std::string(ORVANI_TEST_OUTPUT_DIR) + "/CleanSwitch." + std::string(what) + ".png";
            seen.firstStrange.save(QString::fromStdString(file));
            std::printf("The first reading that showed neither: %s\n", file.c_str());
        }
        std::printf("%s: the new size showed %lld ms after the key; %d of %d readings showed "
                    "neither lesson, at most %d in a row\n",
                    what, seen.millisecondsToArrival, seen.neither, seen.readings,
                    seen.neitherInARow);
    }
};

// F11 and F11 again on a 1920 × 1080 projector under openbox, the screen read every
// 50 ms: each reading shows the lesson whole at its designed size (wherever the window
// has it while it grows) or the lesson at 1.48 times whole in the middle of the screen;
// and the time from the key to the new size.
TEST_F(CleanSwitchTest, F11AndBackFollowedEvery50Milliseconds) {
    LaunchProgram();
    ASSERT_FALSE(HasFatalFailure());
    const auto maximised = WindowOnce([](const ManagedWindow& w) { return w.maximised; });
    ASSERT_TRUE(maximised && maximised->maximised) << "the window was not maximised";
    FocusWindowsOf(Program().Pid());
    const QPoint client = maximised->client.topLeft();
    const QPoint titleFace = client + QPoint(13, 15);
    ASSERT_EQ(WaitForScreen([&](const QImage& s) { return s.pixel(titleFace) == PanelFace; }, 60s)
                  .pixel(titleFace),
              PanelFace)
        << "the title panel did not show";
    PressKey("Return"); // "Simulation"
    MovePointerTo({Screen1080.width() - 2, Screen1080.height() - 2});
    // The references read as the switch is followed, straight from the X server.
    const std::unique_ptr<Display, decltype(&XCloseDisplay)> display(XOpenDisplay(nullptr),
                                                                     &XCloseDisplay);
    ASSERT_TRUE(display) << "no connection to the test's X server";
    const auto grabOnce = [&](const std::function<bool(const QImage&)>& shows) {
        QImage screen;
        WaitUntil(
            [&] {
                screen = GrabScreen(display.get());
                return shows(screen);
            },
            60s, 50ms);
        return screen;
    };
    const QPoint skyMiddle = client + QPoint(8 + 20, 8 + 300);
    const QImage designed = grabOnce([&](const QImage& s) {
        return s.pixel(skyMiddle) == DarkSky && DarkRun(s, skyMiddle).second == 500;
    });
    ASSERT_EQ(DarkRun(designed, skyMiddle).second, 500) << "the simulation did not show";

    // Inside the backdrop's outline, which runs round the window's edge, not the lesson's,
    // and without the backdrop's margin right of the panels: on its way into full screen
    // the window manager may show the window at its restored width, 1021 pixels, whose
    // edge and outline lie there.
    const LessonLook atDesignedSize(
        Crop(designed, QRect(client, LessonExtent).adjusted(1, 1, -8, 0)));
    ASSERT_GT(atDesignedSize.skyCorner.x(), 0) << "no sky view in the designed lesson";
    const double fit = Fitting(Screen1080);
    const QRect fitted = LessonInFullScreen(Screen1080, fit);
    // The lesson in full screen as it will show, read once the switch is over. The first
    // switch draws the pictures; the rounds below take the ones kept from it.
    const auto firstKey = std::chrono::steady_clock::now();
    PressKey("F11");
    const QPoint fittedSky = SkyInside(Screen1080, fit);
    const QImage full = grabOnce([&](const QImage& s) {
        return s.pixel(fittedSky) == DarkSky &&
               std::abs(DarkRun(s, fittedSky).second - Scaled(500, fit)) <= 1;
    });
    std::printf("first F11: the new size showed within %lld ms of the key\n",
                static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                           std::chrono::steady_clock::now() - firstKey)
                                           .count()));
    PressKey("F11");
    ASSERT_TRUE(atDesignedSize.ShownOn(grabOnce([&](const QImage& s) {
        return atDesignedSize.ShownOn(s);
    }))) << "F11 did not bring back the designed size";
    // A few pixels of the backdrop around it, where the rounding of its place may differ.
    const LessonLook inFullScreen(Crop(full, fitted.adjusted(-4, -4, 4, 4)));

    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        ExpectClean(FollowF11(display.get(), atDesignedSize, inFullScreen), "into");
        ExpectClean(FollowF11(display.get(), inFullScreen, atDesignedSize), "out");
    }
}

} // namespace
