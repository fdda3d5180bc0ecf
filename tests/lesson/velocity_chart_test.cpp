// The radial-velocity curve that the revolution run draws on the chart.

#include "lesson/velocity_chart.h"
#include "lesson_test.h"

#include <vector>

namespace {

constexpr Colour Blue = Rgb(0, 0, 255);

// Columns of the chart that hold a pixel of the curve.
std::vector<int> BlueColumns(const Image& chart) {
    std::vector<int> columns;
    for (int x = 0; x < chart.Width(); ++x)
        for (int y = 0; y < chart.Height(); ++y)
            if (chart.Pixel(x, y) == Blue) {
                columns.push_back(x);
                break;
            }
    return columns;
}

class VelocityChartRun : public LessonTest {
  protected:
    void SetUp() override {
        StartAsShown();
        lesson_->ShowChart(true);
    }
    const Image& Chart() const { return lesson_->Chart().Shown(); }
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

TEST_F(VelocityChartRun, OneRevolutionDrawsFromColumn36To277) {
    lesson_->RunOneRevolution();
    EXPECT_EQ(Chart().Pixel(36, 92), Blue) << "the curve starts at (36, 92)";
    const auto columns = BlueColumns(Chart());
    ASSERT_FALSE(columns.empty());
    EXPECT_EQ(columns.front(), 36);
    EXPECT_EQ(columns.back(), 277);
    EXPECT_EQ(columns.size(), 242u) << "no gap in the curve";
}

TEST_F(VelocityChartRun, ASecondRevolutionIsDrawnOverTheFirst) {
    lesson_->RunOneRevolution();
    const Image first = Chart();
    lesson_->RunOneRevolution();
    EXPECT_EQ(Chart(), first) << "same curve, not erased";
}

TEST_F(VelocityChartRun, WrapsAfter11280StepsThenEvery11279AndErasesTheCurve) {
    std::vector<int> wraps;
    bool erasedAtWrap = true;
    OnDayStep([&](int step) {
        // After a wrap the run has advanced the chart time from 0 by one day.
        if (step > 1 && lesson_->Chart().Time() == static_cast<double>(0.0L + orbit::DayStep)) {
            wraps.push_back(step);
            erasedAtWrap = erasedAtWrap && Chart() == TestChartPicture();
        }
        if (step == 22600)
            lesson_->RequestStop();
    });
    lesson_->RunManyRevolutions();
    EXPECT_EQ(wraps, (std::vector<int>{11280, 22559}));
    EXPECT_TRUE(erasedAtWrap);
}

// The chart keeps drawing while hidden, and shows its curve when shown again.
TEST_F(VelocityChartRun, HiddenChartKeepsDrawingAndShowsItsCurveAgain) {
    lesson_->RunOneRevolution();
    const Image drawnWhileShown = Chart();
    lesson_->Reset();
    lesson_->ShowChart(false);
    lesson_->RunOneRevolution();
    EXPECT_NEAR(lesson_->Chart().Time(), 5859.0 / 365.0, 1e-9);
    lesson_->ShowChart(true);
    EXPECT_TRUE(lesson_->CurrentChoices().chartShown);
    EXPECT_EQ(Chart(), drawnWhileShown);
}

} // namespace
