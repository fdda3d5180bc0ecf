// The window on a screen that a desktop scales by a fraction (Xft.dpi in the X
// resources, as desktops set it): the scale is rounded to a whole number. At 125 % the
// sky view (orbit, coordinate grid and lettering) comes out pixel for pixel as at
// 100 %; at 200 % each of its pixels becomes an exact 2 x 2 block.

#include "acceptance_test.h"
#include "mouse.h"
#include "window_places.h"
#include "x_server.h"

namespace {

using namespace std::chrono_literals;

const QRgb PanelFace = qRgb(0xD6, 0xD6, 0xD6);

struct ScaledScreen {
    const char* name;
    int dpi;
    int factor; // the whole-number scale the window must be drawn at
};

QRect Scaled(const QRect& area, int factor) {
    return {area.topLeft() * factor, area.size() * factor};
}

class ScaledScreenTest : public AcceptanceTest, public testing::WithParamInterface<ScaledScreen> {
  protected:
    // The sky view with the orbit and its coordinate system, on an X server of its own
    // with the given resources, drawn at `factor`.
    QImage SkyViewWithCoordinates(std::optional<int> dpi, int factor) {
        const XServer server(QSize(1280, 1024) * factor, dpi);
        EXPECT_TRUE(server.Running()) << "Xvfb did not start";
        LaunchProgram();
        const QPoint away = QPoint(1100, 900) * factor;
        MovePointerTo(away);
        const QPoint runPanelFace = (place::RunPanel + QPoint(4, 40)) * factor;
        const auto panelsShown = [&](const QImage& s) {
            return !s.isNull() && s.pixel(runPanelFace) == PanelFace;
        };
        // "Simulation" works once the title panel shows.
        const QPoint titleFace = QPoint(13, 15) * factor;
        const auto titleShown = [&](const QImage& s) {
            return !s.isNull() && s.pixel(titleFace) == PanelFace;
        };
        EXPECT_TRUE(titleShown(WaitForScreen(titleShown, 30s))) << "the title panel did not show";
        ClickAt(place::Simulation.center() * factor);
        MovePointerTo(away);
        EXPECT_TRUE(panelsShown(WaitForScreen(panelsShown, 60s))) << "the panels did not show";
        ClickAt(place::OrbitWithCoordinates.center() * factor);
        MovePointerTo(away);
        EXPECT_TRUE(WaitUntil(
            [&] {
                return Control(Accessible(), "radio button",
                               "Orvani/Bahnkurve/sichtbar mit Koordinatensystem")
                    .checked;
            },
            60s));
        // Drawn once the next screenshot shows the same.
        QImage sky;
        WaitForScreen(
            [&](const QImage& s) {
                const QImage previous = sky;
                sky = Crop(s, Scaled(place::SkyView, factor));
                return sky == previous;
            },
            60s);
        EndProgram();
        return sky;
    }
};

TEST_P(ScaledScreenTest, SkyViewIsTheUnscaledOneInWholePixelBlocks) {
    const QImage unscaled = SkyViewWithCoordinates(std::nullopt, 1);
    ASSERT_FALSE(HasFatalFailure());
    const int factor = GetParam().factor;
    const QImage scaled = SkyViewWithCoordinates(GetParam().dpi, factor);
    ASSERT_EQ(scaled.size(), unscaled.size() * factor);

    int differing = 0;
    for (int y = 0; y < scaled.height(); ++y)
        for (int x = 0; x < scaled.width(); ++x)
            differing += scaled.pixel(x, y) != unscaled.pixel(x / factor, y / factor);
    EXPECT_EQ(differing, 0) << "of " << scaled.width() * scaled.height() << " pixels";
}

INSTANTIATE_TEST_SUITE_P(DesktopScale, ScaledScreenTest,
                         testing::Values(ScaledScreen{"At125Percent", 120, 1},
                                         ScaledScreen{"At200Percent", 192, 2}),
                         [](const testing::TestParamInfo<ScaledScreen>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
