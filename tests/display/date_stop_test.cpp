// The stop at today's date (today is 14 March 2025 in these tests).

#include "display/sky_view.h"
#include "simulation/orbit_constants.h"
#include "window/date_panel.h"
#include "window_test.h"

namespace {

// Runs at speed 100, because the halt lies more than eight thousand day steps after the start.
class DateStop : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        SetSpeed(100);
    }
};

// The start date is MJD 52398.45 and each step adds one day, so step 8350 gives 52398.45 + 8350 =
// 60748.45, which is 14 March 2025.
TEST_F(DateStop, HaltsInDayStep8350AndTheDatePanelsWeiterLetsTheRunGoOn) {
    Click(form_->stopAtTodayBox);
    int haltedAt = 0;
    long double haltedOn = 0.0L;
    std::vector<std::string> shownWhileHalted;
    bool frameShownWhileHalted = false;
    int lastStep = 0;
    bool stepsInOrder = true;
    // The first callback watches the day steps; the second acts while the run is waiting. Without
    // the click at its end nothing in this test would release the halt.
    OnDayStep(
        [&](int step) {
            // Once false, the flag stays false, so a step skipped or repeated around the halt is
            // still noticed at the end.
            stepsInOrder = stepsInOrder && step == lastStep + 1;
            lastStep = step;
            if (State().paused && haltedAt == 0)
                haltedAt = step;
            // Ten steps beyond the halt are enough to show that the run went on and did not halt
            // again.
            if (step == 8360)
                State().stopRequested = true;
        },
        [&](int) {
            shownWhileHalted = DateFields();
            haltedOn = State().currentMjd;
            frameShownWhileHalted = OnScreen(form_->skyPaintBox) == form_->Sky().Frame().Image();
            EXPECT_TRUE(form_->dateStopResumeButton->Enabled());
            EXPECT_TRUE(form_->pauseButton->Visible()) << "the stop does not swap Pause/Weiter";
            Click(form_->dateStopResumeButton);
        });
    // One revolution has 5859 day steps and would end before step 8350, so the test needs the run
    // over many revolutions.
    Click(form_->manyRevolutionsButton);

    EXPECT_EQ(haltedAt, 8350);
    EXPECT_EQ(haltedOn, 60748.45L);
    EXPECT_EQ(shownWhileHalted, (std::vector<std::string>{"14", "3", "2025"}));
    EXPECT_TRUE(frameShownWhileHalted);
    EXPECT_TRUE(stepsInOrder);
    EXPECT_EQ(lastStep, 8360);
    // Once "Weiter" has released the halt, the stop is used up: it is disarmed and both of its
    // controls disappear.
    EXPECT_FALSE(form_->dateStopResumeButton->Visible());
    EXPECT_FALSE(form_->stopAtTodayBox->Visible());
    EXPECT_FALSE(State().dateStopArmed);
}

// The panel's states driven step by step through AdvanceDay, without a run.
class DatePanelStates : public WindowTest {
  protected:
    // Sets the simulated date to `daysBeforeToday` days before today's date.
    void SetDaysBeforeToday(int daysBeforeToday) {
        // The fraction .45 is kept so that whole-day steps land exactly on today's value. For
        // example, 2 gives 60746.45, while -100 gives 60848.45, a date already past today.
        State().currentMjd = 60748.45L - daysBeforeToday;
    }
};

// From 60746.45 the first step reaches 60747.45, still 13 March, and does not halt. The second
// reaches 60748.45, halts, and disarms the stop in the same step.
TEST_F(DatePanelStates, ChosenHaltsOnTodayNotBefore) {
    Click(form_->stopAtTodayBox);
    SetDaysBeforeToday(2);
    form_->Dates().AdvanceDay();
    EXPECT_FALSE(State().paused);
    form_->Dates().AdvanceDay();
    EXPECT_TRUE(State().paused);
    EXPECT_FALSE(State().dateStopArmed);
    EXPECT_TRUE(form_->dateStopResumeButton->Enabled());
}

// Today was passed a hundred days ago, so the halt cannot depend on the date being equal to today.
// The unticked first step leaves the stop armed, the tick makes the next one halt, and after that
// the disarmed stop lets the run pass.
TEST_F(DatePanelStates, TickingLateHaltsAtTheNextStepAndOnlyOnce) {
    SetDaysBeforeToday(-100);
    form_->Dates().AdvanceDay();
    EXPECT_FALSE(State().paused) << "offered, not chosen";
    Click(form_->stopAtTodayBox);
    form_->Dates().AdvanceDay();
    EXPECT_TRUE(State().paused);
    State().paused = false; // released other than by the panel's Weiter: spent
    form_->Dates().AdvanceDay();
    EXPECT_FALSE(State().paused);
    EXPECT_TRUE(form_->dateStopResumeButton->Visible());
    EXPECT_TRUE(form_->dateStopResumeButton->Enabled());
}

// The second click takes the tick away again. The first of the five steps reaches today and the
// others go past it, yet the stop stays armed because no halt has used it.
TEST_F(DatePanelStates, UntickedBoxNeverHalts) {
    Click(form_->stopAtTodayBox);
    Click(form_->stopAtTodayBox);
    SetDaysBeforeToday(1);
    for (int i = 0; i < 5; ++i)
        form_->Dates().AdvanceDay();
    EXPECT_FALSE(State().paused);
    EXPECT_TRUE(State().dateStopArmed);
}

// Hiding depends on the tick alone: a chosen stop stays on the panel, and an unticked one
// disappears together with its resume button. Being hidden does not disarm it.
TEST_F(DatePanelStates, HideOnlyWhenUnticked) {
    Click(form_->stopAtTodayBox);
    form_->Dates().HideDateStopIfUnchecked();
    EXPECT_TRUE(form_->stopAtTodayBox->Visible());
    Click(form_->stopAtTodayBox);
    form_->Dates().HideDateStopIfUnchecked();
    EXPECT_FALSE(form_->stopAtTodayBox->Visible());
    EXPECT_FALSE(form_->dateStopResumeButton->Visible());
    EXPECT_TRUE(State().dateStopArmed) << "withdrawn, still armed";
}

TEST_F(DatePanelStates, ResetOffersTheStopAgainAndKeepsPausedAndEnabled) {
    Click(form_->stopAtTodayBox);
    SetDaysBeforeToday(0);
    form_->Dates().AdvanceDay();
    // The rest of the test is about a reset during a halt, so it is pointless to continue if the
    // halt did not happen.
    ASSERT_TRUE(State().paused);
    // The simulation state starts over first and the panel is reset after it. Neither call
    // releases the pause, so "Weiter" must stay enabled or the waiting run could not be continued
    // from the panel.
    form_->State().StartOver();
    form_->Dates().Reset();
    EXPECT_TRUE(State().paused) << "the run goes on waiting";
    EXPECT_TRUE(State().dateStopArmed);
    EXPECT_FALSE(form_->stopAtTodayBox->Checked());
    EXPECT_TRUE(form_->stopAtTodayBox->Visible());
    EXPECT_TRUE(form_->dateStopResumeButton->Visible());
    EXPECT_TRUE(form_->dateStopResumeButton->Enabled());
    EXPECT_EQ(State().dayAccumulator, 0.0L);
    EXPECT_EQ(DateFields(), (std::vector<std::string>{"4", "5", "2002"}));
}

} // namespace
