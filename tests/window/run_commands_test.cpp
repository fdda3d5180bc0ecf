// The run commands given during runs, through real clicks in the pumps of chosen day
// steps.

#include "control.h"
#include "lesson/sky_view.h"
#include "simulation/orbit_constants.h"
#include "window/lesson_image_view.h"
#include "window_test.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

// Starts runs with button clicks and gives further commands from inside them, to check what
// nesting, pausing, resetting and ending do to the runs already active. A click on a run button
// comes back only when its run is over, so a test registers its callbacks with OnDayStep first,
// then clicks, and checks the outcome afterwards. The first callback gets the number of the day
// step, the second is called while a run waits, paused or halted at the date. A command clicked in
// a callback therefore acts in the middle of the outer run, and local flags keep it from being
// given again.
class RunCommands : public WindowTest {
  protected:
    // Speed 100 is the fastest end of the speed bar; some of these tests run through more than
    // 11000 day steps.
    void SetUp() override {
        WindowTest::SetUp();
        SetSpeed(100);
    }

    // Records every day step; returns whether they came one after another.
    bool StepsInOrder() const { return inOrder_; }
    int LastStep() const { return lastStep_; }
    void Record(int step) {
        // One wrong step leaves the result false for good. After step 100 both 101 and 1 are
        // accepted, 1 because a count may start afresh; 100 again or 102 is not.
        inOrder_ = inOrder_ && (step == lastStep_ + 1 || step == 1);
        lastStep_ = step;
    }

  private:
    bool inOrder_ = true;
    int lastStep_ = 0;
};

// The step count goes on through the nested run instead of restarting, so a single number shows
// whether both revolutions ran in full.
TEST_F(RunCommands, NestedOneRevolutionRunsWholeThenTheOuterRevolutionResumes) {
    OnDayStep([&](int step) {
        Record(step);
        if (step == 100)
            Click(Control<QPushButton>("oneRevolutionButton"));
    });
    Click(Control<QPushButton>("oneRevolutionButton"));
    EXPECT_TRUE(StepsInOrder());
    // 100 outer steps, 5859 nested ones and the 5759 left of the outer revolution make 11718. If
    // the nested run had replaced the outer one, the count would end at 5959.
    EXPECT_EQ(LastStep(), 100 + 5859 + (5859 - 100));
    EXPECT_EQ(ShownLesson().ActiveRuns(), 0);
}

TEST_F(RunCommands, NestedOneRevolutionInAPausedRunReleasesItAndOffersPause) {
    // The wait callback can be called more than once, and without this flag each call would start
    // one more nested revolution.
    bool nestedStarted = false;
    OnDayStep(
        [&](int step) {
            Record(step);
            if (step == 100)
                Click(Control<QPushButton>("pauseButton"));
        },
        [&](int) {
            if (!nestedStarted) {
                nestedStarted = true;
                Click(Control<QPushButton>("oneRevolutionButton"));
            }
        });
    Click(Control<QPushButton>("oneRevolutionButton"));
    EXPECT_EQ(LastStep(), 100 + 5859 + (5859 - 100));
    // The nested run was started from within the pause, so these three checks show that the pause
    // did not come back when the outer run took over again.
    EXPECT_TRUE(Control<QPushButton>("resumeButton")->isHidden());
    EXPECT_FALSE(Control<QPushButton>("pauseButton")->isHidden());
    EXPECT_FALSE(State().run.paused);
}

TEST_F(RunCommands, ResetWhileRunningEndsEveryRunWithoutAnotherStep) {
    int stepsAfterNeu = 0;
    bool neuDone = false;
    OnDayStep([&](int step) {
        // A call with step 0, the count at the start date, is no day step and is not counted.
        if (neuDone && step > 0)
            ++stepsAfterNeu;
        // The nested run starts at step 500 and the count carries on in it, so step 600 falls
        // inside it and the reset has two active runs to end.
        if (step == 500 && !neuDone) {
            Click(Control<QPushButton>("oneRevolutionButton")); // a nested run as well
        }
        if (step == 600 && !neuDone) {
            // Set before the click, so that a step made while the click is still being handled is
            // counted too.
            neuDone = true;
            Click(Control<QPushButton>("newButton"));
        }
    });
    Click(Control<QPushButton>("manyRevolutionsButton"));
    EXPECT_EQ(stepsAfterNeu, 0);
    EXPECT_EQ(State().model.currentMjd, orbit::StartMJD);
    EXPECT_EQ(DateFields(), (std::vector<std::string>{"4", "5", "2002"}));
    // Sensitive to one stray step: the first day step of a run already moves the star to x 193.
    EXPECT_EQ((SkyPixel{State().model.starX, State().model.starY}), (SkyPixel{194, 632}));
    EXPECT_EQ(State().display.invertCount, 1);
    EXPECT_EQ(ShownLesson().ActiveRuns(), 0);
}

// "Neu" ends the paused run at once: nothing is left to resume, and the run panel
// offers "Pause" as at the start.
TEST_F(RunCommands, ResetWhilePausedEndsThePausedRunAndOffersPause) {
    int stepsAfterNeu = 0;
    int waitsAfterNeu = 0;
    bool neuDone = false;
    OnDayStep(
        [&](int step) {
            if (neuDone && step > 0)
                ++stepsAfterNeu;
            if (step == 300)
                Click(Control<QPushButton>("pauseButton"));
        },
        [&](int) {
            if (neuDone) {
                // Counted apart from the steps, because a run that stayed in its pause would make
                // no step and would otherwise go unnoticed.
                ++waitsAfterNeu;
                return;
            }
            neuDone = true;
            Click(Control<QPushButton>("newButton"));
        });
    Click(Control<QPushButton>("oneRevolutionButton"));
    EXPECT_EQ(DateFields(), (std::vector<std::string>{"4", "5", "2002"}));
    EXPECT_EQ(stepsAfterNeu, 0);
    EXPECT_EQ(waitsAfterNeu, 0);
    EXPECT_EQ(State().model.currentMjd, orbit::StartMJD);
    EXPECT_FALSE(State().run.paused);
    EXPECT_TRUE(Control<QPushButton>("resumeButton")->isHidden());
    EXPECT_FALSE(Control<QPushButton>("pauseButton")->isHidden());
    EXPECT_EQ(ShownLesson().ActiveRuns(), 0);
}

// "Neu" after the halt at today's date ends the halted run and offers the stop again,
// unticked, with nothing for the date panel's "Weiter" to continue.
TEST_F(RunCommands, ResetAfterTheDateStopEndsTheHaltedRun) {
    // With the box ticked the run halts by itself at today's date, so this test never clicks
    // "Pause" and its first wait is that halt.
    Click(Control<QCheckBox>("stopAtTodayBox"));
    int stepsAfterNeu = 0;
    int waits = 0;
    bool neuDone = false;
    OnDayStep(
        [&](int step) {
            if (neuDone && step > 0)
                ++stepsAfterNeu;
        },
        [&](int) {
            ++waits;
            if (!neuDone) {
                neuDone = true;
                Click(Control<QPushButton>("newButton"));
            }
        });
    Click(Control<QPushButton>("manyRevolutionsButton"));
    EXPECT_EQ(stepsAfterNeu, 0);
    // Exactly one: 0 would mean that the run never reached the halt, 2 that it went on waiting
    // after the reset.
    EXPECT_EQ(waits, 1);
    EXPECT_EQ(ShownLesson().ActiveRuns(), 0);
    EXPECT_FALSE(Control<QCheckBox>("stopAtTodayBox")->isHidden());
    EXPECT_FALSE(Control<QCheckBox>("stopAtTodayBox")->isChecked());
    EXPECT_FALSE(Control<QPushButton>("dateStopResumeButton")->isHidden());
    EXPECT_FALSE(Control<QPushButton>("dateStopResumeButton")->isEnabled());
    EXPECT_TRUE(State().run.dateStopArmed);
}

struct EndeCase {
    const char* name;
    // Chooses where the end command is given: from the wait callback after a pause at step 300, or
    // straight from step 300.
    bool paused;
    // Starts a second run at step 50, so that two are active when the end command comes.
    bool nested;
};

class EndCommand : public RunCommands, public testing::WithParamInterface<EndeCase> {};

TEST_P(EndCommand, EndsEveryRunWithoutAnotherStepThenClosesTheWindow) {
    int stepsAfterEnde = 0;
    bool endeDone = false;
    bool openWhileUnwinding = false;
    auto clickEnde = [&] {
        endeDone = true;
        Click(Control<QPushButton>("endButton"));
        // Read while the callback is still inside the run, before the runs have returned to the
        // outermost click. The window must still be open here and closed only after that click.
        openWhileUnwinding = window_->isVisible();
    };
    OnDayStep(
        [&](int step) {
            // Counts every call after the end command, whatever its number, step 0 included, which
            // the reset tests leave out.
            if (endeDone)
                ++stepsAfterEnde;
            if (step == 50 && GetParam().nested)
                Click(Control<QPushButton>("manyRevolutionsButton"));
            if (step == 300 && !endeDone) {
                if (GetParam().paused)
                    Click(Control<QPushButton>("pauseButton"));
                else
                    clickEnde();
            }
        },
        [&](int) {
            if (!endeDone)
                clickEnde();
        });
    Click(Control<QPushButton>("manyRevolutionsButton"));
    EXPECT_EQ(stepsAfterEnde, 0);
    EXPECT_TRUE(openWhileUnwinding) << "the window stays until the runs have returned";
    EXPECT_FALSE(window_->isVisible());
    EXPECT_FALSE(State().run.paused);
}

// The last argument names each case by its text instead of its index, so a failure reads as
// WhileNested. The names must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Cases, EndCommand,
                         testing::Values(EndeCase{"WhileRunning", false, false},
                                         EndeCase{"WhilePaused", true, false},
                                         EndeCase{"WhileNested", false, true},
                                         EndeCase{"WhileNestedAndPaused", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// With no run to unwind, the window is already closed when the click returns, unlike in the cases
// above.
TEST_F(RunCommands, EndWhenIdleClosesAtOnce) {
    Click(Control<QPushButton>("endButton"));
    EXPECT_FALSE(window_->isVisible());
}

// Revolutions end at steps 5859 and 11718. Switching on at step 100 must first show at 5860, and
// switching off at 6000 must leave the value at 11719, the first step of the third revolution,
// unchanged.
TEST_F(RunCommands, PrecessionSwitchedDuringManyRevolutionsCountsFromTheNextRevolution) {
    std::map<int, long double> omegaAt;
    OnDayStep([&](int step) {
        omegaAt[step] = State().model.periapsisArgument;
        if (step == 100)
            Click(Control<QRadioButton>("precessionOnButton"));
        if (step == 6000)
            Click(Control<QRadioButton>("precessionOffButton"));
        // One step after the last value compared; the run is stopped here because the test needs
        // nothing beyond it.
        if (step == 11720)
            StopRun();
    });
    Click(Control<QPushButton>("manyRevolutionsButton"));
    const long double w0 = orbit::InitialPeriapsisArgument;
    EXPECT_EQ(omegaAt[5859], w0);
    // Compared exactly: the growth must be a single addition of the step to the initial value, not
    // a gradual rise during the revolution.
    EXPECT_EQ(omegaAt[5860], w0 + orbit::PrecessionStep);
    EXPECT_EQ(omegaAt[11719], w0 + orbit::PrecessionStep) << "off again: no further growth";
}

TEST_F(RunCommands, InfoDuringARunCoversTheWindowAndTheRunGoesOn) {
    bool coveredDuringRun = false;
    bool frameBackAfterSimulation = false;
    OnDayStep([&](int step) {
        if (step == 100)
            Click(Control<QPushButton>("infoButton"));
        if (step == 150)
            coveredDuringRun = !Control("titlePanel")->isHidden();
        if (step == 200)
            Click(Control<QPushButton>("simulationButton"));
        // One step after the title page is left, so the view has to show the current frame again
        // by the next day step.
        if (step == 201)
            frameBackAfterSimulation = OnScreen(Control<LessonImageView>("skyView")) == SkyFrame();
    });
    Click(Control<QPushButton>("oneRevolutionButton"));
    EXPECT_TRUE(coveredDuringRun);
    EXPECT_TRUE(frameBackAfterSimulation);
    EXPECT_EQ(DayStepsSinceStart(), 5859);
}

TEST_F(RunCommands, InversionDuringARunRedrawsAtOnceAndTheRunCarriesOn) {
    QImage shownAfterInversion;
    QImage expected;
    OnDayStep([&](int step) {
        if (step == 100) {
            Click(Control<QPushButton>("invertButton"));
            shownAfterInversion = OnScreen(Control<LessonImageView>("skyView"));
            // Built in the same callback as the screenshot, since the star's pixel is that of step
            // 100 only until the run moves on.
            expected = FrameWithStar(SkyPicture(OrbitView::Hidden), State().model.starX,
                                     State().model.starY);
        }
    });
    Click(Control<QPushButton>("oneRevolutionButton"));
    EXPECT_EQ(shownAfterInversion, expected);
    EXPECT_EQ(State().display.starColour, QColor(Qt::blue).rgb());
    EXPECT_EQ(SkyPicture(OrbitView::Hidden), SavedBackground(OrbitView::Hidden))
        << "two inversions give the stored picture back";
    EXPECT_EQ(DayStepsSinceStart(), 5859);
}

// Here the pause is set with no run to hold. The next run has to clear it, as this test has no
// wait callback that could release it.
TEST_F(RunCommands, PauseWhileIdleIsClearedByTheNextRunWhichOffersPause) {
    Click(Control<QPushButton>("pauseButton"));
    EXPECT_TRUE(State().run.paused);
    EXPECT_FALSE(Control<QPushButton>("resumeButton")->isHidden());
    bool pauseShownInTheRun = false;
    OnDayStep([&](int step) {
        // Looked at in the first step, because the check after the run could also be met by a
        // button put back only at the end.
        if (step == 1)
            pauseShownInTheRun = !Control<QPushButton>("pauseButton")->isHidden();
    });
    Click(Control<QPushButton>("oneRevolutionButton"));
    EXPECT_EQ(DayStepsSinceStart(), 5859);
    EXPECT_TRUE(pauseShownInTheRun);
    EXPECT_FALSE(Control<QPushButton>("pauseButton")->isHidden());
    EXPECT_FALSE(State().run.paused);
}

// Paused at today's date and by "Pause" as well: the date panel's "Weiter" lets the run
// go on, and the run panel offers "Pause" again.
TEST_F(RunCommands, TheDatePanelsResumeAfterPauseLeavesPauseOffered) {
    Click(Control<QCheckBox>("stopAtTodayBox"));
    bool released = false;
    OnDayStep({}, [&](int) {
        if (released)
            return;
        // Set before the clicks, so that a further wait call returns at once and does not click
        // again.
        released = true;
        Click(Control<QPushButton>("pauseButton"));
        Click(Control<QPushButton>("dateStopResumeButton"));
        // Checked before StopRun, which releases every wait itself and would hide a pause that the
        // date panel's button had left set.
        EXPECT_FALSE(State().run.paused);
        EXPECT_FALSE(Control<QPushButton>("pauseButton")->isHidden());
        StopRun();
    });
    Click(Control<QPushButton>("manyRevolutionsButton"));
    // The checks in the callback are skipped silently if it is never called; this one then fails.
    EXPECT_TRUE(released) << "the run never halted at today's date";
}

TEST_F(RunCommands, KeyboardFocusStaysOnThePlaceOfPauseAndResume) {
    // A widget has the keyboard focus only in the active window, so the window is activated before
    // the focus is set.
    window_->activateWindow();
    Control<QPushButton>("pauseButton")->setFocus();
    QTest::keyClick(Control<QPushButton>("pauseButton"), Qt::Key_Space);
    EXPECT_TRUE(State().run.paused);
    // keyClick delivers the key to the widget it is given, focused or not, so the focus must be
    // checked on its own before the next key.
    ASSERT_TRUE(Control<QPushButton>("resumeButton")->hasFocus());
    QTest::keyClick(Control<QPushButton>("resumeButton"), Qt::Key_Space);
    EXPECT_FALSE(State().run.paused);
    EXPECT_TRUE(Control<QPushButton>("pauseButton")->hasFocus());
}

// isHidden tells whether the panel itself was hidden, regardless of whether its parents are on the
// screen.
TEST_F(RunCommands, ViewAndChartChoicesOnlyShowAndHide) {
    Click(Control<QRadioButton>("chartShownButton"));
    EXPECT_FALSE(Control("chartPanel")->isHidden());
    Click(Control<QRadioButton>("chartHiddenButton"));
    EXPECT_TRUE(Control("chartPanel")->isHidden());
    Click(Control<QPushButton>("infoButton"));
    EXPECT_FALSE(Control("titlePanel")->isHidden());
}

} // namespace
