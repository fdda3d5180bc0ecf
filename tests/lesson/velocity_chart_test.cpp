// The radial-velocity curve drawn by the revolution run on chartPaintBox.

#include "display/velocity_chart.h"
#include "platform/event_pump.h"
#include "simulation/orbit_constants.h"
#include "window_controls.h"
#include "window_test.h"

namespace {

const QRgb Blue = qRgb(0, 0, 255);

// Columns of the chart area that hold a pixel of the curve.
std::vector<int> BlueColumns(const QImage& chart) {
    std::vector<int> columns;
    for (int x = 0; x < chart.width(); ++x)
        for (int y = 0; y < chart.height(); ++y)
            if (chart.pixel(x, y) == Blue) {
                columns.push_back(x);
                break;
            }
    return columns;
}

class VelocityChart : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        SetSpeed(100);
        Click(controls_->chartShownButton);
        DispatchPendingEvents(); // the panel paints itself before the user's next click
    }
};

TEST(ChartCoordinates, ScalesAndRounding) {
    struct Case {
        double time, velocity;
        int column, row;
    };
    const Case cases[] = {
        {0.0, 2.2632e6, 36, 92},         // first point for ω₀
        {5858.0 / 365.0, 0.0, 277, 198}, // last chart step of a revolution
        {30.91, -1.926e6, 500, 289},     // wrap column, lowest velocity
        {0.1 / 15.0, 4.050e6, 36, 8},    // highest velocity
        {0.5, 0.0, 44, 198},             // 7.5 goes to the even 8
        {1.5, 0.0, 58, 198},             // 22.5 goes to the even 22
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ChartColumn(c.time), c.column) << c.time;
        EXPECT_EQ(ChartRow(c.velocity), c.row) << c.velocity;
    }
}

TEST_F(VelocityChart, OneRevolutionDrawsFromColumn36To277) {
    Click(controls_->oneRevolutionButton);
    const QImage chart = OnScreen(controls_->chartPaintBox);
    EXPECT_EQ(chart.pixel(36, 92), Blue) << "the curve starts at (36, 92)";
    const auto columns = BlueColumns(chart);
    ASSERT_FALSE(columns.empty());
    EXPECT_EQ(columns.front(), 36);
    EXPECT_EQ(columns.back(), 277);
    EXPECT_EQ(columns.size(), 242u) << "no gap in the curve";
}

TEST_F(VelocityChart, ASecondRevolutionIsDrawnOverTheFirst) {
    Click(controls_->oneRevolutionButton);
    const QImage first = OnScreen(controls_->chartPaintBox);
    Click(controls_->oneRevolutionButton);
    EXPECT_EQ(OnScreen(controls_->chartPaintBox), first) << "same curve, not erased";
}

TEST_F(VelocityChart, WrapsAfter11280StepsThenEvery11279AndErasesTheCurve) {
    std::vector<int> wraps;
    bool erasedAtWrap = true;
    OnDayStep([&](int step) {
        // After a wrap the run has advanced the chart time from 0 by one day.
        if (step > 1 && State().display.chartTime == static_cast<double>(0.0L + orbit::DayStep)) {
            wraps.push_back(step);
            erasedAtWrap = erasedAtWrap && OnScreen(controls_->chartPaintBox) ==
                                               controls_->chartPicture->Picture().Image();
        }
        if (step == 22600)
            State().run.stopRequested = true;
    });
    Click(controls_->manyRevolutionsButton);
    EXPECT_EQ(wraps, (std::vector<int>{11280, 22559}));
    EXPECT_TRUE(erasedAtWrap);
}

TEST_F(VelocityChart, HiddenChartStillAdvancesAndShowsBareWhenShownAgain) {
    Click(controls_->chartHiddenButton);
    Click(controls_->oneRevolutionButton);
    EXPECT_NEAR(State().display.chartTime, 5859.0 / 365.0, 1e-9);
    Click(controls_->chartShownButton);
    DispatchPendingEvents();
    EXPECT_EQ(OnScreen(controls_->chartPaintBox), controls_->chartPicture->Picture().Image());
}

} // namespace
