// The window on screens that a desktop scales (Xft.dpi in the X resources, as desktops
// set it): it is drawn at the largest whole number, not above the desktop's factor, at
// which the whole window fits the screen, so every panel stays on the screen; at 120 dpi
// it is pixel for pixel the window at 96 dpi, the radio buttons, check boxes and the
// speed bar's arrows included. Not maximised, the window lies inside the screen.

#include "acceptance_test.h"
#include "mouse.h"
#include "window_manager_fixture.h"
#include "window_places.h"
#include "x_server.h"

#include <optional>

namespace {

using namespace std::chrono_literals;

struct ScaledScreen {
    const char* name;
    QSize screen;
    std::optional<int> dpi;
};

void PrintTo(const ScaledScreen& screen, std::ostream* out) {
    *out << screen.name;
}

class ScreenFitTest : public AcceptanceTest, public testing::WithParamInterface<ScaledScreen> {
  protected:
    // Every panel of the simulation, as the window shows them on an X server of its own
    // with the given screen and resources, once the screen stands still.
    QImage PanelsOn(QSize screen, std::optional<int> dpi) {
        const XServer server(screen, dpi);
        EXPECT_TRUE(server.Running()) << "Xvfb did not start";
        StartAndOpenSimulation();
        MovePointerAway();
        QImage panels;
        WaitForScreen(
            [&](const QImage& shown) {
                const QImage previous = panels;
                panels = Crop(shown, place::UsefulArea);
                return panels == previous;
            },
            10s);
        EndProgram();
        return panels;
    }

    static inline QImage unscaled; // on a 1280 × 1024 screen at 96 dpi, taken once
};

TEST_P(ScreenFitTest, ShowsEveryPanelAsOnAnUnscaledScreen) {
    if (unscaled.isNull())
        unscaled = PanelsOn({1280, 1024}, std::nullopt);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(unscaled.size(), place::UsefulArea.size());
    const QImage shown = PanelsOn(GetParam().screen, GetParam().dpi);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(DifferingPixels(shown, unscaled), 0);
}

INSTANTIATE_TEST_SUITE_P(DesktopScale, ScreenFitTest,
                         testing::Values(ScaledScreen{"At150PercentOnFullHd", {1920, 1080}, 144},
                                         ScaledScreen{"At192DpiOn1280x1024", {1280, 1024}, 192},
                                         ScaledScreen{"At120Dpi", {1280, 1024}, 120}),
                         [](const testing::TestParamInfo<ScaledScreen>& info) {
                             return std::string(info.param.name);
                         });

// On a 1280 × 1024 screen the designed place (left 115, top 190) would put the lower
// part of the 938 pixels high client area below the screen.
class RestoredWindowTest : public WindowManagerFixture {};

TEST_F(RestoredWindowTest, LiesInsideTheScreenWithItsDesignedSize) {
    LaunchProgram();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(WindowOnce([](const ManagedWindow& window) { return window.maximised; }))
        << "the window manager lists no window of the program";
    ASSERT_TRUE(RequestNotMaximised(Program().Pid()));
    const std::optional<ManagedWindow> restored = WindowOnce([](const ManagedWindow& window) {
        return !window.maximised && window.client.size() == QSize(983, 938);
    });
    ASSERT_TRUE(restored && !restored->maximised) << "the window stayed maximised";
    EXPECT_EQ(restored->client.size(), QSize(983, 938));
    const QRect frame = restored->Frame();
    EXPECT_TRUE(QRect(QPoint(0, 0), ScreenSize).contains(frame))
        << "frame " << frame.x() << "," << frame.y() << " " << frame.width() << "x"
        << frame.height();
    EXPECT_EQ(restored->client.left(), 115) << "the designed column fits the screen";
}

} // namespace
