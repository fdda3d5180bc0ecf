// The lesson on a projector, under openbox, on 1920 × 1080 and 3840 × 2160: maximised it
// stands at its designed size in the top-left corner; full screen grows it to the
// largest size at which it fits, in the middle of the screen; Ctrl+− and Ctrl++ step the
// size and Ctrl+0 brings back the designed size. The sky view is measured on the screen
// as the dark area the start shows (light drawings on a dark sky).

#include "keyboard.h"
#include "mouse.h"
#include "window_manager_fixture.h"
#include "window_places.h"

#include <cmath>

namespace {

using namespace std::chrono_literals;

const QRgb PanelFace = qRgb(0xD6, 0xD6, 0xD6);
const QRgb DarkSky = qRgb(0, 0, 0);

// The lesson, every panel and the legend beneath the sky, with the backdrop's margin.
const QSize LessonExtent(1021, 730);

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
            15s);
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

} // namespace
