// The window on screens that a desktop scales (Xft.dpi in the X resources, as desktops
// set it): it is drawn at the largest whole number, not above the desktop's factor, at
// which the whole window fits the screen, so every panel stays on the screen; at 120 dpi
// it is pixel for pixel the window at 96 dpi, the radio buttons, check boxes and the
// speed bar's arrows included. Not maximised, the window lies inside the screen and
// shows every panel whole.

#include "acceptance_test.h"
#include "keyboard.h"
#include "mouse.h"
#include "window_manager_fixture.h"
#include "window_places.h"
#include "x_server.h"

#include <QPainter>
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
            60s);
        EndProgram();
        // The speed figure is measured anew at each start.
        QPainter(&panels).fillRect(place::SpeedFigure, Qt::magenta);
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

// The restored window shows every panel whole, at least the panels' width, with its
// frame on the screen: on 1280 × 1024 in the designed column (left 115), moved up as the
// designed place (top 190) would put the lower part of the 938 pixels high client area
// below the screen; on 1024 × 768 also lower, as high as the screen allows.
struct RestoredCase {
    const char* name;
    QSize screen;
    QSize client;
    std::optional<int> left;
};

void PrintTo(const RestoredCase& c, std::ostream* out) {
    *out << c.name;
}

class RestoredWindowTest : public WindowManagerFixture,
                           public testing::WithParamInterface<RestoredCase> {
  protected:
    RestoredWindowTest() : WindowManagerFixture(GetParam().screen) {}

    // The panels of the window whose client area starts at `origin`, once they show
    // and stand still: every panel with the backdrop's margin, but for the margin's
    // last column, where the restored window, exactly as wide, draws its black outline.
    QImage PanelsAt(QPoint origin) {
        const QRect panels = place::UsefulArea.adjusted(0, 0, -1, 0).translated(origin);
        QImage shown;
        WaitForScreen(
            [&](const QImage& screen) {
                const QImage previous = shown;
                shown = Crop(screen, panels);
                return shown.pixel(place::RunPanel + QPoint(4, 40)) == PanelFace &&
                       shown == previous;
            },
            60s);
        return shown;
    }

    static inline const QRgb PanelFace = qRgb(0xD6, 0xD6, 0xD6);
};

TEST_P(RestoredWindowTest, ShowsThePanelsWholeInsideTheScreen) {
    const RestoredCase& c = GetParam();
    LaunchProgram();
    ASSERT_FALSE(HasFatalFailure());
    const std::optional<ManagedWindow> maximised =
        WindowOnce([](const ManagedWindow& window) { return window.maximised; });
    ASSERT_TRUE(maximised && maximised->maximised)
        << "the window manager lists no maximised window of the program";
    MovePointerTo({c.screen.width() - 2, c.screen.height() - 2});
    FocusWindowsOf(Program().Pid());
    PressKey("Return"); // "Simulation"
    const QImage panelsMaximised = PanelsAt(maximised->client.topLeft());

    ASSERT_TRUE(RequestNotMaximised(Program().Pid()));
    const std::optional<ManagedWindow> restored = WindowOnce([&](const ManagedWindow& window) {
        return !window.maximised && window.client.size() == c.client;
    });
    ASSERT_TRUE(restored && !restored->maximised) << "the window stayed maximised";
    EXPECT_EQ(restored->client.size(), c.client);
    const QRect frame = restored->Frame();
    EXPECT_TRUE(QRect(QPoint(0, 0), c.screen).contains(frame))
        << "frame " << frame.x() << "," << frame.y() << " " << frame.width() << "x"
        << frame.height();
    if (c.left) {
        EXPECT_EQ(restored->client.left(), *c.left) << "the designed column fits the screen";
    }
    EXPECT_EQ(DifferingPixels(PanelsAt(restored->client.topLeft()), panelsMaximised), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, RestoredWindowTest,
    testing::Values(RestoredCase{"Xga1024x768", {1024, 768}, {1021, 720}, std::nullopt},
                    RestoredCase{"Sxga1280x1024", {1280, 1024}, {1021, 938}, 115}),
    [](const testing::TestParamInfo<RestoredCase>& info) { return std::string(info.param.name); });

} // namespace
