// "Pause" in the pump of a day step holds the frame, the date and the chart on that
// step; "Weiter" goes on with the next step, with no step lost or repeated.

#include "lesson/sky_view.h"
#include "window_controls.h"
#include "window_test.h"

namespace {

class PauseInARun : public WindowTest {};

TEST_F(PauseInARun, HoldsEverythingOnTheStepAndContinuesWithTheNext) {
    SetSpeed(100);
    Click(controls_->chartShownButton);
    constexpr int PausedStep = 1234;
    std::vector<int> steps;
    int waits = 0;
    QImage frameAtPause, chartAtPause;
    std::vector<std::string> dateAtPause;
    bool heldStill = true;
    OnDayStep(
        [&](int step) {
            steps.push_back(step);
            if (step == PausedStep) {
                Click(controls_->pauseButton);
                frameAtPause = OnScreen(controls_->skyView);
                chartAtPause = OnScreen(controls_->chartView);
                dateAtPause = DateFields();
            }
            if (step == PausedStep + 3)
                StopRun();
        },
        [&](int) {
            heldStill = heldStill && OnScreen(controls_->skyView) == frameAtPause &&
                        OnScreen(controls_->chartView) == chartAtPause &&
                        DateFields() == dateAtPause;
            if (++waits == 5) {
                EXPECT_FALSE(controls_->resumeButton->isHidden());
                EXPECT_TRUE(controls_->pauseButton->isHidden());
                Click(controls_->resumeButton);
            }
        });
    Click(controls_->oneRevolutionButton);

    EXPECT_EQ(waits, 5);
    EXPECT_TRUE(heldStill);
    ASSERT_EQ(steps.size(), static_cast<std::size_t>(PausedStep + 3));
    for (std::size_t i = 0; i < steps.size(); ++i)
        ASSERT_EQ(steps[i], static_cast<int>(i) + 1);
    EXPECT_FALSE(controls_->pauseButton->isHidden());
    EXPECT_TRUE(controls_->resumeButton->isHidden());
}

} // namespace
