// The stop at today's date (today is 14 March 2025 in these tests).

#include "display/sky_view.h"
#include "simulation/orbit_constants.h"
#include "window/date_panel.h"
#include "window_controls.h"
#include "window_test.h"

namespace {

class DateStop : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        SetSpeed(100);
    }
};

TEST_F(DateStop, HaltsInDayStep8350AndTheDatePanelsResumeLetsTheRunGoOn) {
    Click(controls_->stopAtTodayBox);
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
                State().run.stopRequested = true;
        },
        [&](int) {
            shownWhileHalted = DateFields();
            haltedOn = State().model.currentMjd;
            frameShownWhileHalted =
                OnScreen(controls_->skyPaintBox) == window_->Sky().Frame().Image();
            EXPECT_TRUE(controls_->dateStopResumeButton->isEnabled());
            EXPECT_FALSE(controls_->pauseButton->isHidden())
                << "the stop does not swap Pause/Weiter";
            Click(controls_->dateStopResumeButton);
        });
    Click(controls_->manyRevolutionsButton);

    EXPECT_EQ(haltedAt, 8350);
    EXPECT_EQ(haltedOn, 60748.45L);
    EXPECT_EQ(shownWhileHalted, (std::vector<std::string>{"14", "3", "2025"}));
    EXPECT_TRUE(frameShownWhileHalted);
    EXPECT_TRUE(stepsInOrder);
    EXPECT_EQ(lastStep, 8360);
    EXPECT_TRUE(controls_->dateStopResumeButton->isHidden());
    EXPECT_TRUE(controls_->stopAtTodayBox->isHidden());
    EXPECT_FALSE(State().run.dateStopArmed);
}

// The panel's states driven step by step, a day at a time, without a run.
class DatePanelStates : public WindowTest {
  protected:
    // What a day step does to the date in the model, then the panel.
    void AdvanceDay() {
        State().model.currentMjd = State().model.currentMjd + 1.0L;
        window_->Dates().ShowNextDay();
    }

    // Sets the simulated date to `daysBeforeToday` days before today's date.
    void SetDaysBeforeToday(int daysBeforeToday) {
        State().model.currentMjd = 60748.45L - daysBeforeToday;
    }
};

TEST_F(DatePanelStates, ChosenHaltsOnTodayNotBefore) {
    Click(controls_->stopAtTodayBox);
    SetDaysBeforeToday(2);
    AdvanceDay();
    EXPECT_FALSE(State().run.paused);
    AdvanceDay();
    EXPECT_TRUE(State().run.paused);
    EXPECT_FALSE(State().run.dateStopArmed);
    EXPECT_TRUE(controls_->dateStopResumeButton->isEnabled());
}

TEST_F(DatePanelStates, TickingLateHaltsAtTheNextStepAndOnlyOnce) {
    SetDaysBeforeToday(-100);
    AdvanceDay();
    EXPECT_FALSE(State().run.paused) << "offered, not chosen";
    Click(controls_->stopAtTodayBox);
    AdvanceDay();
    EXPECT_TRUE(State().run.paused);
    State().run.paused = false; // released other than by the panel's Weiter: spent
    AdvanceDay();
    EXPECT_FALSE(State().run.paused);
    EXPECT_FALSE(controls_->dateStopResumeButton->isHidden());
    EXPECT_TRUE(controls_->dateStopResumeButton->isEnabled());
}

TEST_F(DatePanelStates, UntickedBoxNeverHalts) {
    Click(controls_->stopAtTodayBox);
    Click(controls_->stopAtTodayBox);
    SetDaysBeforeToday(1);
    for (int i = 0; i < 5; ++i)
        AdvanceDay();
    EXPECT_FALSE(State().run.paused);
    EXPECT_TRUE(State().run.dateStopArmed);
}

TEST_F(DatePanelStates, HideOnlyWhenUnticked) {
    Click(controls_->stopAtTodayBox);
    window_->Dates().HideDateStopIfUnchecked();
    EXPECT_FALSE(controls_->stopAtTodayBox->isHidden());
    Click(controls_->stopAtTodayBox);
    window_->Dates().HideDateStopIfUnchecked();
    EXPECT_TRUE(controls_->stopAtTodayBox->isHidden());
    EXPECT_TRUE(controls_->dateStopResumeButton->isHidden());
    EXPECT_TRUE(State().run.dateStopArmed) << "withdrawn, still armed";
}

TEST_F(DatePanelStates, ResetOffersTheStopAgainAndKeepsPausedAndEnabled) {
    Click(controls_->stopAtTodayBox);
    SetDaysBeforeToday(0);
    AdvanceDay();
    ASSERT_TRUE(State().run.paused);
    window_->State().StartOver();
    window_->Dates().Reset();
    EXPECT_TRUE(State().run.paused) << "the run goes on waiting";
    EXPECT_TRUE(State().run.dateStopArmed);
    EXPECT_FALSE(controls_->stopAtTodayBox->Checked());
    EXPECT_FALSE(controls_->stopAtTodayBox->isHidden());
    EXPECT_FALSE(controls_->dateStopResumeButton->isHidden());
    EXPECT_TRUE(controls_->dateStopResumeButton->isEnabled());
    EXPECT_EQ(DateFields(), (std::vector<std::string>{"4", "5", "2002"}));
}

} // namespace
