// One revolution from the start, given through real clicks: "Simulation", the speed bar
// to its fastest end, "RV-Kurve", "ein Umlauf". Read back once the revolution has
// ended: the star's disc on the dark sky at its pixel, the date 19 May 2018 in the date
// fields, and the velocity curve drawn over the chart picture.
//
// The date fields are read as a screen reader reads them, over the accessibility bus:
// that is exact, independent of fonts and theme, and proves the fields reach assistive
// technology. The screen ties in: the month field's pixels are those it showed at start
// ("5" both times), the day's and year's pixels have changed.

#include "acceptance_test.h"
#include "expected_sky.h"
#include "mouse.h"
#include "window/built_in_pictures.h"
#include "window_places.h"

#include <set>

namespace {

using namespace std::chrono_literals;

const ShownDate DateAfterOneRevolution{"19", "5", "2018"};
const QRgb Yellow = qRgb(255, 255, 0);
const QRgb Black = qRgb(0, 0, 0);
const QRgb CurveBlue = qRgb(0, 0, 255);
const QPoint CurveStart(36, 92);
const int CurveFirstColumn = 36;
const int CurveLastColumn = 277;

class OneRevolutionTest : public AcceptanceTest {
  protected:
    // Polls until the sky view has stood still over three screenshots with the disc's
    // fill at the star's pixel.
    QImage ScreenOnceRevolutionEnded() {
        return WaitForSkyStill([](const QImage& sky) { return sky.pixel(StarPixel) == Yellow; },
                               180s);
    }
};

TEST_F(OneRevolutionTest, EndsWithTheStarAtItsPixelTheDateOf2018AndTheWholeCurve) {
    StartAndOpenSimulation();
    ASSERT_FALSE(HasFatalFailure());
    const QImage atStart = Screen();
    ASSERT_EQ(DateShown(), (ShownDate{"4", "5", "2002"}));
    SetFastestSpeed();
    ClickAt(place::VelocityCurve.center());
    ClickAt(place::OneRevolution.center());
    MovePointerAway();

    const QImage screen = ScreenOnceRevolutionEnded();
    ASSERT_FALSE(screen.isNull());
    EXPECT_EQ(DateShown(), DateAfterOneRevolution);

    // The sky view: the inverted plain sky everywhere but the disc's footprint, which
    // holds the disc exactly as drawn.
    const QImage sky = Crop(screen, place::SkyView);
    const QImage expectedSky = DiscOver(InvertedPlainSky());
    EXPECT_EQ(DifferingPixels(sky, expectedSky), 0);
    EXPECT_EQ(sky.pixel(StarPixel), Yellow);
    for (int x = DiscFootprint.left(); x <= DiscFootprint.right(); ++x) {
        const bool outline = x == DiscFootprint.left() || x == DiscFootprint.right();
        EXPECT_EQ(sky.pixel(x, StarPixel.y()), outline ? Black : Yellow) << x;
    }
    for (int y = DiscFootprint.top(); y <= DiscFootprint.bottom(); ++y) {
        const bool outline = y == DiscFootprint.top() || y == DiscFootprint.bottom();
        EXPECT_EQ(sky.pixel(StarPixel.x(), y), outline ? Black : Yellow) << y;
    }
    // Yellow nowhere outside the footprint, and black sky all around it.
    QRect yellowBounds;
    for (int y = 0; y < sky.height(); ++y)
        for (int x = 0; x < sky.width(); ++x)
            if (sky.pixel(x, y) == Yellow)
                yellowBounds |= QRect(x, y, 1, 1);
    EXPECT_EQ(yellowBounds, DiscFootprint.adjusted(1, 1, -1, -1));
    const QRect around = DiscFootprint.adjusted(-3, -3, 3, 3);
    for (int y = around.top(); y <= around.bottom(); ++y)
        for (int x = around.left(); x <= around.right(); ++x)
            if (!DiscFootprint.contains(x, y)) {
                EXPECT_EQ(sky.pixel(x, y), Black) << x << "," << y;
            }

    // The chart: the picture, with a blue curve over it in exactly the columns the
    // revolution filled, from its first point on.
    const QImage chart = Crop(screen, place::ChartView);
    const QImage chartPicture = LoadBuiltInPicture(BuiltInPicture::VelocityChart);
    std::set<int> drawnColumns;
    int notBlue = 0;
    for (int y = 0; y < chart.height(); ++y)
        for (int x = 0; x < chart.width(); ++x)
            if (chart.pixel(x, y) != chartPicture.pixel(x, y)) {
                drawnColumns.insert(x);
                notBlue += chart.pixel(x, y) != CurveBlue;
            }
    EXPECT_EQ(notBlue, 0);
    EXPECT_EQ(chart.pixel(CurveStart), CurveBlue);
    ASSERT_FALSE(drawnColumns.empty());
    EXPECT_EQ(*drawnColumns.begin(), CurveFirstColumn);
    EXPECT_EQ(*drawnColumns.rbegin(), CurveLastColumn);
    EXPECT_EQ(drawnColumns.size(), size_t(CurveLastColumn - CurveFirstColumn + 1));

    // The date fields on the screen agree with what they tell a screen reader.
    EXPECT_EQ(Crop(screen, place::MonthField), Crop(atStart, place::MonthField));
    EXPECT_NE(Crop(screen, place::DayField), Crop(atStart, place::DayField));
    EXPECT_NE(Crop(screen, place::YearField), Crop(atStart, place::YearField));
}

} // namespace
