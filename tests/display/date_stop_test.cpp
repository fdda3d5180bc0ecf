// The stop at today's date (today is 14 March 2025 in these tests).

#include "display/sky_view.h"
#include "simulation/orbit_constants.h"
#include "window/date_panel.h"
#include "window_test.h"

namespace {

class DateStop : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        SetSpeed(100);
    }
};

TEST_F(DateStop, HaltsInDayStep8350AndTheDatePanelsWeiterLetsTheRunGoOn) {
    Click(form_->CheckBox1);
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
            if (Paused && haltedAt == 0)
                haltedAt = step;
            if (step == 8360)
                StopRequested = true;
        },
        [&](int) {
            shownWhileHalted = DateFields();
            haltedOn = CurrentMJD;
            frameShownWhileHalted = OnScreen(form_->PaintBox1) == FrameBitmap->Image();
            EXPECT_TRUE(form_->Button9->Enabled());
            EXPECT_TRUE(form_->Button4->Visible()) << "the stop does not swap Pause/Weiter";
            Click(form_->Button9);
        });
    Click(form_->Button1);

    EXPECT_EQ(haltedAt, 8350);
    EXPECT_EQ(haltedOn, 60748.45L);
    EXPECT_EQ(shownWhileHalted, (std::vector<std::string>{"14", "3", "2025"}));
    EXPECT_TRUE(frameShownWhileHalted);
    EXPECT_TRUE(stepsInOrder);
    EXPECT_EQ(lastStep, 8360);
    EXPECT_FALSE(form_->Button9->Visible());
    EXPECT_FALSE(form_->CheckBox1->Visible());
    EXPECT_FALSE(DateStopArmed);
}

// The panel's states driven step by step through AdvanceDay, without a run.
class DatePanelStates : public WindowTest {
  protected:
    // Sets the simulated date to `daysBeforeToday` days before today's date.
    static void SetDaysBeforeToday(int daysBeforeToday) {
        CurrentMJD = 60748.45L - daysBeforeToday;
    }
};

TEST_F(DatePanelStates, ChosenHaltsOnTodayNotBefore) {
    Click(form_->CheckBox1);
    SetDaysBeforeToday(2);
    AdvanceDay();
    EXPECT_FALSE(Paused);
    AdvanceDay();
    EXPECT_TRUE(Paused);
    EXPECT_FALSE(DateStopArmed);
    EXPECT_TRUE(form_->Button9->Enabled());
}

TEST_F(DatePanelStates, TickingLateHaltsAtTheNextStepAndOnlyOnce) {
    SetDaysBeforeToday(-100);
    AdvanceDay();
    EXPECT_FALSE(Paused) << "offered, not chosen";
    Click(form_->CheckBox1);
    AdvanceDay();
    EXPECT_TRUE(Paused);
    Paused = false; // released other than by the panel's Weiter: spent
    AdvanceDay();
    EXPECT_FALSE(Paused);
    EXPECT_TRUE(form_->Button9->Visible());
    EXPECT_TRUE(form_->Button9->Enabled());
}

TEST_F(DatePanelStates, UntickedBoxNeverHalts) {
    Click(form_->CheckBox1);
    Click(form_->CheckBox1);
    SetDaysBeforeToday(1);
    for (int i = 0; i < 5; ++i)
        AdvanceDay();
    EXPECT_FALSE(Paused);
    EXPECT_TRUE(DateStopArmed);
}

TEST_F(DatePanelStates, HideOnlyWhenUnticked) {
    Click(form_->CheckBox1);
    HideDateStopIfUnchecked();
    EXPECT_TRUE(form_->CheckBox1->Visible());
    Click(form_->CheckBox1);
    HideDateStopIfUnchecked();
    EXPECT_FALSE(form_->CheckBox1->Visible());
    EXPECT_FALSE(form_->Button9->Visible());
    EXPECT_TRUE(DateStopArmed) << "withdrawn, still armed";
}

TEST_F(DatePanelStates, ResetOffersTheStopAgainAndKeepsPausedAndEnabled) {
    Click(form_->CheckBox1);
    SetDaysBeforeToday(0);
    AdvanceDay();
    ASSERT_TRUE(Paused);
    ResetDatePanel();
    EXPECT_TRUE(Paused) << "the run goes on waiting";
    EXPECT_TRUE(DateStopArmed);
    EXPECT_FALSE(form_->CheckBox1->Checked());
    EXPECT_TRUE(form_->CheckBox1->Visible());
    EXPECT_TRUE(form_->Button9->Visible());
    EXPECT_TRUE(form_->Button9->Enabled());
    EXPECT_EQ(DayAccumulator, 0.0L);
    EXPECT_EQ(DateFields(), (std::vector<std::string>{"4", "5", "2002"}));
}

} // namespace
