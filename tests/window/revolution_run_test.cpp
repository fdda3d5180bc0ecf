// Whole revolutions at full speed, watched pump by pump.

#include "control.h"
#include "lesson/sky_view.h"
#include "simulation/orbit_constants.h"
#include "window/lesson_image_view.h"
#include "window_test.h"

#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

constexpr QRgb Marker = qRgb(0x56, 0x34, 0x12);

struct StepRecord {
    int step;
    SkyPixel pixel;
};

class RevolutionRun : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        SetSpeed(100);
    }
};

TEST_F(RevolutionRun, OneRevolutionHas5859DayStepsFromOneDayPastPeriapsis) {
    std::vector<StepRecord> steps;
    OnDayStep([&](int step) {
        steps.push_back({step, {State().model.starX, State().model.starY}});
    });
    Click(Control<QPushButton>("oneRevolutionButton"));

    ASSERT_EQ(steps.size(), 5859u);
    for (std::size_t i = 0; i < steps.size(); ++i)
        ASSERT_EQ(steps[i].step, static_cast<int>(i) + 1) << "a day step lost or repeated";
    EXPECT_EQ(steps.front().pixel, (SkyPixel{193, 632}));
    EXPECT_EQ(steps.back().pixel, (SkyPixel{194, 632}));
    EXPECT_EQ(DateFields(), (std::vector<std::string>{"19", "5", "2018"}));
}

TEST_F(RevolutionRun, EveryRunStartsAtPeriapsisAndTheDateGoesOn) {
    std::vector<SkyPixel> firstPixels;
    int previousStep = 0;
    OnDayStep([&](int step) {
        if (step == previousStep + 1 && (step == 1 || step == 5860))
            firstPixels.push_back({State().model.starX, State().model.starY});
        previousStep = step;
    });
    Click(Control<QPushButton>("oneRevolutionButton"));
    Click(Control<QPushButton>("oneRevolutionButton"));
    EXPECT_EQ(DayStepsSinceStart(), 2 * 5859);
    EXPECT_EQ(firstPixels, (std::vector<SkyPixel>{{193, 632}, {193, 632}}));
}

// A marker written into the frame after each step survives exactly the steps in which
// the star stays on its pixel; the screen shows the frame after every step.
// After the first day step a run draws only the disc anew, and only when the star has
// moved: a mark far from the orbit in the lesson's frame stays all revolution long; the
// disc's area on the screen is the frame's after every step.
TEST_F(RevolutionRun, RedrawsOnlyAMovingDiscAndPresentsEveryStep) {
    SkyPixel previous{-1, -1};
    int moved = 0;
    int kept = 0;
    OnDayStep([&](int step) {
        const SkyPixel now{State().model.starX, State().model.starY};
        if (step > 1) {
            ASSERT_EQ(SkyFrame().pixel(0, 0), Marker) << "frame composed anew, step " << step;
            (now == previous ? kept : moved)++;
        }
        const QRect disc(now.x - 6, now.y - 6, 13, 13);
        ASSERT_EQ(OnScreen(Control<LessonImageView>("skyView"), disc), SkyFrame().copy(disc))
            << "frame not presented in step " << step;
        // Into the lesson's own frame, which only a composition of the whole overwrites.
        const_cast<Image&>(ShownLesson().Sky().Frame()).Row(0)[0] = Marker | 0xff000000u;
        previous = now;
    });
    Click(Control<QPushButton>("oneRevolutionButton"));
    EXPECT_GT(moved, 1000);
    EXPECT_GT(kept, 3000);
}

TEST_F(RevolutionRun, FrameIsTheBackgroundWithTheDiscAtTheStarsPixel) {
    const std::vector<int> checkedSteps{1, 2, 100, 2000, 5859};
    std::vector<int> seen;
    OnDayStep([&](int step) {
        if (std::find(checkedSteps.begin(), checkedSteps.end(), step) == checkedSteps.end())
            return;
        seen.push_back(step);
        const QImage expected = FrameWithStar(SkyPicture(OrbitView::WithCoordinates),
                                              State().model.starX, State().model.starY);
        ASSERT_EQ(SkyFrame(), expected) << "step " << step;
        ASSERT_EQ(OnScreen(Control<LessonImageView>("skyView")), expected) << "step " << step;
    });
    Click(Control<QRadioButton>("orbitWithCoordinatesButton"));
    Click(Control<QPushButton>("oneRevolutionButton"));
    EXPECT_EQ(seen, checkedSteps);
}

} // namespace
