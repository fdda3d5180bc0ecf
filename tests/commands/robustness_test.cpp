// Errors and limits: the date overflow, the nesting bound, and a random soak of clicks.

#include "platform/handler_guard.h"
#include "simulation/orbit_constants.h"
#include "tests/display/window_test.h"
#include "window_controls.h"

#include <random>

namespace {

// Drives the window through its real controls and checks the simulation state from callbacks that
// run while a run is pumping events. A click made in such a callback starts its command inside the
// current run, which is how runs come to nest here. Click on a run button returns when that run
// has ended, so checks after the outermost click see the window idle again.
class Robustness : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        SetSpeed(100);
    }
};

TEST_F(Robustness, DateOverflowIsReportedAndLeavesTheWindowUsable) {
    std::vector<QString> reports;
    SetErrorReporter([&](const QString& text) { reports.push_back(text); });
    // Two day steps lead from here to 2145024903.45. All these values lie between 2^30 and 2^31,
    // where adding 1 to the floating-point value is exact, so the comparison below can use
    // equality.
    State().model.currentMjd = 2145024901.45L;
    Click(controls_->oneRevolutionButton);
    ASSERT_EQ(reports.size(), 1u);
    // The date has already moved when the error is raised and is not rolled back, while the date
    // fields still hold what was last written to them.
    EXPECT_EQ(State().model.currentMjd, 2145024903.45L) << "the second day step overflowed";
    EXPECT_EQ(DateFields(), (std::vector<std::string>{"3", "8", "5874737"}))
        << "the fields keep the last date shown";
    EXPECT_EQ(window_->Run().ActiveRuns(), 0);
    Click(controls_->newButton);
    EXPECT_EQ(DateFields(), (std::vector<std::string>{"4", "5", "2002"}));
    // A whole revolution of 5859 days after "Neu" shows that the failed run left nothing behind
    // that stops or shortens the next one.
    Click(controls_->oneRevolutionButton);
    EXPECT_EQ(DayStepsSinceStart(), 5859);
    EXPECT_EQ(reports.size(), 1u);
}

TEST_F(Robustness, RunCommandsNestAtMost32Deep) {
    int deepest = 0;
    OnDayStep([&](int) {
        deepest = std::max(deepest, window_->Run().ActiveRuns());
        // Only the innermost run clicks, and odd and even depths use different buttons: depth 1
        // starts many revolutions, depth 2 one revolution. At depth 32 the click must add no run.
        // The limit of 40 keeps the recursion finite if the bound should fail, and still lets the
        // test see a depth above 32.
        if (deepest < 40 && window_->Run().ActiveRuns() == deepest)
            Click(deepest % 2 ? controls_->manyRevolutionsButton : controls_->oneRevolutionButton);
        // Ends all the nested runs together; otherwise each level would have to work through its
        // remaining steps.
        if (DayStepsSinceStart() > 200)
            Click(controls_->newButton);
    });
    Click(controls_->oneRevolutionButton);
    EXPECT_EQ(deepest, 32);
    EXPECT_EQ(window_->Run().ActiveRuns(), 0);
}

// Thousands of random clicks on every control the user can reach, also during nested
// and paused runs. After every pump: exactly one of "Pause" and "Weiter" is shown,
// the day accumulator is 0 between steps, and the date only ever moves one day
// forward or back to the start date (by "Neu").
// ORVANI_SOAK_SEED and ORVANI_SOAK_CLICKS replace the seed and the number of clicks.
TEST_F(Robustness, RandomClicksKeepTheInvariants) {
    // A value that is not a number reads as 0, not as the fallback; for the number of clicks this
    // means that no random click is made.
    const auto setting = [](const char* name, unsigned long fallback) {
        const QByteArray value = qgetenv(name);
        return value.isEmpty() ? fallback : value.toULong();
    };
    const auto seed = setting("ORVANI_SOAK_SEED", 20021504);
    SCOPED_TRACE("ORVANI_SOAK_SEED=" + std::to_string(seed));
    // The standard fixes the sequence of mt19937 for a given seed, so the seed in the trace is
    // enough to draw the same numbers again.
    std::mt19937 random(static_cast<std::mt19937::result_type>(seed));
    const std::vector<QWidget*> controls{controls_->oneRevolutionButton,
                                         controls_->manyRevolutionsButton,
                                         controls_->pauseButton,
                                         controls_->resumeButton,
                                         controls_->infoButton,
                                         controls_->simulationButton,
                                         controls_->newButton,
                                         controls_->invertButton,
                                         controls_->orbitHiddenButton,
                                         controls_->orbitShownButton,
                                         controls_->orbitWithCoordinatesButton,
                                         controls_->precessionOnButton,
                                         controls_->precessionOffButton,
                                         controls_->chartShownButton,
                                         controls_->chartHiddenButton,
                                         controls_->stopAtTodayBox,
                                         controls_->dateStopResumeButton};
    const int Clicks = static_cast<int>(setting("ORVANI_SOAK_CLICKS", 2500));
    int clicks = 0;
    int violations = 0;
    long double lastMJD = State().model.currentMjd;
    // The title page covers the other controls without hiding them, so it is asked about first.
    // isVisibleTo also takes hidden parent panels into account.
    auto reachable = [&](QWidget* w) {
        if (!controls_->titlePanel->isHidden())
            return w == controls_->simulationButton;
        return w->isVisibleTo(window_.get()) && w->isEnabled();
    };
    // An unreachable pick is dropped without being counted, so the click total covers real clicks.
    auto clickSomething = [&] {
        QWidget* w = controls[random() % controls.size()];
        if (reachable(w)) {
            ++clicks;
            Click(w);
        }
    };
    SetPumpHook([&] {
        // Adds 1 when both buttons are shown or both are hidden.
        violations += !controls_->pauseButton->isHidden() == !controls_->resumeButton->isHidden();
        violations += State().model.dayAccumulator != 0.0L;
        if (State().model.currentMjd != lastMJD && State().model.currentMjd != lastMJD + 1 &&
            State().model.currentMjd != orbit::StartMJD)
            ++violations;
        // Must be stored before the click below: a run started there pumps through this same hook
        // and compares with the same variable.
        lastMJD = State().model.currentMjd;
        if (clicks < Clicks && random() % 40 == 0)
            clickSomething();
        else if (clicks >= Clicks) {
            State().run.stopRequested = true; // wind down: release every wait
            State().run.paused = false;
        }
    });
    // While a click's run is going, this loop stands still inside Click and the hook makes the
    // further clicks, about one in 40 pumps.
    while (clicks < Clicks)
        clickSomething();
    // The hook refers to local variables and, once the clicks are used up, would keep requesting a
    // stop, so it is removed before the last checks.
    SetPumpHook({});
    EXPECT_EQ(violations, 0);
    EXPECT_EQ(window_->Run().ActiveRuns(), 0);
    Click(controls_->endButton);
    EXPECT_FALSE(window_->isVisible());
}

} // namespace
