// "Pause" in the pump of a day step holds the frame, the date and the chart on that
// step; "Weiter" goes on with the next step, with no step lost or repeated.

#include "control.h"
#include "lesson/sky_view.h"
#include "window/lesson_image_view.h"
#include "window_test.h"

#include <QPushButton>
#include <QRadioButton>

namespace {

// Pauses a run from inside its own day-step callback and resumes it from the second callback,
// which compares the screen with what was captured at the pause. Both callbacks are set before the
// click that starts the run, and the checks after that click rely on the run having ended by then.
// The step numbers collected on the way show whether the sequence has gaps or repeats.
class PauseInARun : public WindowTest {};

TEST_F(PauseInARun, HoldsEverythingOnTheStepAndContinuesWithTheNext) {
    SetSpeed(100);
    Click(Control<QRadioButton>("chartShownButton"));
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
                Click(Control<QPushButton>("pauseButton"));
                // Captured after the click on Pause, so these are the values the held step has to
                // keep.
                frameAtPause = OnScreen(Control<LessonImageView>("skyView"));
                chartAtPause = OnScreen(Control<LessonImageView>("chartView"));
                dateAtPause = DateFields();
            }
            // Ends the run at step 1237, soon after the pause but late enough to see several steps
            // follow it.
            if (step == PausedStep + 3)
                StopRun();
        },
        [&](int) {
            // Once false it stays false, so a single differing wait fails the test even if later
            // ones match again.
            heldStill = heldStill &&
                        OnScreen(Control<LessonImageView>("skyView")) == frameAtPause &&
                        OnScreen(Control<LessonImageView>("chartView")) == chartAtPause &&
                        DateFields() == dateAtPause;
            if (++waits == 5) {
                EXPECT_FALSE(Control<QPushButton>("resumeButton")->isHidden());
                EXPECT_TRUE(Control<QPushButton>("pauseButton")->isHidden());
                Click(Control<QPushButton>("resumeButton"));
            }
        });
    Click(Control<QPushButton>("oneRevolutionButton"));

    EXPECT_EQ(waits, 5);
    EXPECT_TRUE(heldStill);
    // Steps 1 to 1237, the paused one counted once.
    ASSERT_EQ(steps.size(), static_cast<std::size_t>(PausedStep + 3));
    for (std::size_t i = 0; i < steps.size(); ++i)
        ASSERT_EQ(steps[i], static_cast<int>(i) + 1);
    EXPECT_FALSE(Control<QPushButton>("pauseButton")->isHidden());
    EXPECT_TRUE(Control<QPushButton>("resumeButton")->isHidden());
}

} // namespace
