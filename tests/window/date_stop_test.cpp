// The stop at today's date (today is 14 March 2025 in these tests).

#include "control.h"
#include "lesson/sky_view.h"
#include "simulation/orbit_constants.h"
#include "window/lesson_image_view.h"
#include "window_test.h"

#include <QCheckBox>
#include <QPushButton>

namespace {

// Lets a run at speed 100 halt at today's date, releases it and follows it ten day steps further.
// Two callbacks share the test's local variables: one runs on day steps and records where the run
// first pauses, the other runs while it is paused, notes what the window shows and then clicks the
// resume button. The click that starts the run returns only when the run is over, so the checks
// below it see final values.
class DateStop : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        SetSpeed(100);
    }
};

TEST_F(DateStop, HaltsInDayStep8350AndTheDatePanelsResumeLetsTheRunGoOn) {
    Click(Control<QCheckBox>("stopAtTodayBox"));
    int haltedAt = 0;
    long double haltedOn = 0.0L;
    std::vector<std::string> shownWhileHalted;
    bool frameShownWhileHalted = false;
    int lastStep = 0;
    bool stepsInOrder = true;
    OnDayStep(
        [&](int step) {
            stepsInOrder = stepsInOrder && step == lastStep + 1;
            lastStep = step;
            if (State().run.paused && haltedAt == 0)
                haltedAt = step;
            if (step == 8360)
                StopRun();
        },
        [&](int) {
            shownWhileHalted = DateFields();
            haltedOn = State().model.currentMjd;
            frameShownWhileHalted = OnScreen(Control<LessonImageView>("skyView")) == SkyFrame();
            EXPECT_TRUE(Control<QPushButton>("dateStopResumeButton")->isEnabled());
            EXPECT_FALSE(Control<QPushButton>("pauseButton")->isHidden())
                << "the stop does not swap Pause/Weiter";
            Click(Control<QPushButton>("dateStopResumeButton"));
        });
    // One revolution has 5859 day steps, too few to reach step 8350, so the run must span several.
    Click(Control<QPushButton>("manyRevolutionsButton"));

    EXPECT_EQ(haltedAt, 8350);
    // The run starts on 4 May 2002, MJD 52398.45, and 8350 days later it is 60748.45. The
    // comparison has no tolerance, so the date must not drift over the steps.
    EXPECT_EQ(haltedOn, 60748.45L);
    EXPECT_EQ(shownWhileHalted, (std::vector<std::string>{"14", "3", "2025"}));
    EXPECT_TRUE(frameShownWhileHalted);
    EXPECT_TRUE(stepsInOrder);
    EXPECT_EQ(lastStep, 8360);
    EXPECT_TRUE(Control<QPushButton>("dateStopResumeButton")->isHidden());
    EXPECT_TRUE(Control<QCheckBox>("stopAtTodayBox")->isHidden());
    EXPECT_FALSE(State().run.dateStopArmed);
}

} // namespace
