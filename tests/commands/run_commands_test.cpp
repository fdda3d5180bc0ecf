// The run commands given during runs, through real clicks in the pumps of chosen day
// steps.

#include "display/sky_view.h"
#include "platform/colour_qt.h"
#include "simulation/orbit_constants.h"
#include "tests/display/window_test.h"

#include <QTest>

namespace {

// Starts a run with a click and gives OnDayStep one callback for the day steps and, where needed,
// a second that is called while the run is held. Clicks in these callbacks happen inside the run,
// so a run button nests a new run in it and the outer one continues when that returns. Steps are
// numbered on through nested runs, and "Neu" takes the count back to 0. The first click returns
// once all runs have ended, which is why final state is checked after it.
class RunCommands : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        SetSpeed(100);
    }

    // Records every day step; returns whether they came one after another.
    bool StepsInOrder() const { return inOrder_; }
    int LastStep() const { return lastStep_; }
    // A step is in order if it follows the last one directly or is 1, where counting begins
    // afresh. A single bad step leaves inOrder_ false for good.
    void Record(int step) {
        inOrder_ = inOrder_ && (step == lastStep_ + 1 || step == 1);
        lastStep_ = step;
    }

  private:
    bool inOrder_ = true;
    int lastStep_ = 0;
};

TEST_F(RunCommands, NestedEinUmlaufRunsWholeThenTheOuterRevolutionResumes) {
    OnDayStep([&](int step) {
        Record(step);
        // Met once: the nested run goes on from step 101, and the outer run resumes after the
        // nested run's last step.
        if (step == 100)
            Click(form_->oneRevolutionButton);
    });
    Click(form_->oneRevolutionButton);
    EXPECT_TRUE(StepsInOrder());
    // 100 steps of the outer run, 5859 of the nested one and the 5759 still owed by the outer make
    // 11718, exactly two revolutions.
    EXPECT_EQ(LastStep(), 100 + 5859 + (5859 - 100));
    EXPECT_EQ(form_->Run().ActiveRuns(), 0);
}

TEST_F(RunCommands, NestedEinUmlaufInAPausedRunReleasesItAndOffersPause) {
    bool nestedStarted = false;
    OnDayStep(
        [&](int step) {
            Record(step);
            if (step == 100)
                Click(form_->pauseButton);
        },
        [&](int) {
            // The flag is set before the click, because the callback can be entered again from
            // within the nested run.
            if (!nestedStarted) {
                nestedStarted = true;
                Click(form_->oneRevolutionButton);
            }
        });
    Click(form_->oneRevolutionButton);
    EXPECT_EQ(LastStep(), 100 + 5859 + (5859 - 100));
    EXPECT_FALSE(form_->resumeButton->Visible());
    EXPECT_TRUE(form_->pauseButton->Visible());
    // No test code presses "Weiter" here, so it is the nested start that must have cleared the
    // pause; otherwise the outer run would still be held.
    EXPECT_FALSE(State().paused);
}

TEST_F(RunCommands, NeuWhileRunningEndsEveryRunWithoutAnotherStep) {
    int stepsAfterNeu = 0;
    bool neuDone = false;
    OnDayStep([&](int step) {
        // Step 0 is the restored start date and not a step taken, so it does not count.
        if (neuDone && step > 0)
            ++stepsAfterNeu;
        // From step 501 on the nested run makes the steps, so "Neu" at step 600 has two runs to
        // end.
        if (step == 500 && !neuDone) {
            Click(form_->oneRevolutionButton); // a nested run as well
        }
        if (step == 600 && !neuDone) {
            // Set ahead of the click so that a step made while "Neu" is still being handled is
            // counted too.
            neuDone = true;
            Click(form_->newButton);
        }
    });
    Click(form_->manyRevolutionsButton);
    EXPECT_EQ(stepsAfterNeu, 0);
    EXPECT_EQ(State().currentMjd, orbit::StartMJD);
    EXPECT_EQ(DateFields(), (std::vector<std::string>{"4", "5", "2002"}));
    EXPECT_EQ((SkyPixel{State().starX, State().starY}), (SkyPixel{194, 632}));
    EXPECT_EQ(State().invertCount, 1);
    EXPECT_EQ(form_->Run().ActiveRuns(), 0);
}

TEST_F(RunCommands, NeuWhilePausedShowsTheResetAndTheRunEndsOnWeiter) {
    int stepsAfterNeu = 0;
    bool neuDone = false;
    std::vector<std::string> shownWhileSuspended;
    OnDayStep(
        [&](int step) {
            if (neuDone && step > 0)
                ++stepsAfterNeu;
            if (step == 300)
                Click(form_->pauseButton);
        },
        [&](int) {
            // The first call while held gives "Neu" and returns. The fields are read at the next
            // call, after the window has pumped again, and "Weiter" then lets the run find its
            // stop request.
            if (!neuDone) {
                neuDone = true;
                Click(form_->newButton);
                return;
            }
            shownWhileSuspended = DateFields();
            EXPECT_TRUE(form_->resumeButton->Visible()) << "Neu leaves Weiter shown";
            EXPECT_TRUE(State().paused) << "Neu leaves the run suspended";
            Click(form_->resumeButton);
        });
    Click(form_->oneRevolutionButton);
    EXPECT_EQ(shownWhileSuspended, (std::vector<std::string>{"4", "5", "2002"}));
    EXPECT_EQ(stepsAfterNeu, 0);
    EXPECT_EQ(State().currentMjd, orbit::StartMJD);
}

TEST_F(RunCommands, NeuAfterTheDateStopKeepsTheRunWaitingUntilTheDatePanelsWeiter) {
    // One revolution of 5859 days from the start in 2002 ends in 2018, before today's date, so
    // this test needs many revolutions to reach the stop.
    Click(form_->stopAtTodayBox);
    int stepsAfterNeu = 0;
    int waits = 0;
    bool neuDone = false;
    OnDayStep(
        [&](int step) {
            if (neuDone && step > 0)
                ++stepsAfterNeu;
        },
        [&](int) {
            // The first wait clicks "Neu", the second does nothing and so shows that the run is
            // still held, and the third releases it.
            ++waits;
            if (!neuDone) {
                neuDone = true;
                Click(form_->newButton);
                EXPECT_TRUE(form_->stopAtTodayBox->Visible());
                EXPECT_FALSE(form_->stopAtTodayBox->Checked());
                EXPECT_TRUE(form_->dateStopResumeButton->Visible());
                EXPECT_TRUE(form_->dateStopResumeButton->Enabled());
                // "Neu" clears the box but leaves the stop armed; this is what keeps the run
                // waiting for the panel's own "Weiter".
                EXPECT_TRUE(State().dateStopArmed);
            } else if (waits == 3) {
                Click(form_->dateStopResumeButton);
            }
        });
    Click(form_->manyRevolutionsButton);
    EXPECT_EQ(stepsAfterNeu, 0);
    EXPECT_FALSE(State().dateStopArmed) << "the panel's Weiter disarms the stop again";
    EXPECT_FALSE(form_->dateStopResumeButton->Visible());
    EXPECT_FALSE(form_->stopAtTodayBox->Visible());
}

// The two flags choose the situation in which "Ende" is clicked: with the run held by "Pause"
// first, and with a second run nested in the first.
struct EndeCase {
    const char* name;
    bool paused;
    bool nested;
};

// RunCommands already derives from testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class Ende : public RunCommands, public testing::WithParamInterface<EndeCase> {};

TEST_P(Ende, EndsEveryRunWithoutAnotherStepThenClosesTheWindow) {
    int stepsAfterEnde = 0;
    bool endeDone = false;
    bool openWhileUnwinding = false;
    auto clickEnde = [&] {
        endeDone = true;
        Click(form_->endButton);
        // Read while still inside the run's callback, when the click has returned but the runs
        // have not.
        openWhileUnwinding = form_->isVisible();
    };
    OnDayStep(
        [&](int step) {
            // Counted before the click further down, so the step in which "Ende" is given is not
            // itself a violation.
            if (endeDone)
                ++stepsAfterEnde;
            if (step == 50 && GetParam().nested)
                Click(form_->manyRevolutionsButton);
            // In the nested cases the second run began at step 50, so step 300 belongs to it and
            // "Ende" must end both. In the paused cases "Pause" is clicked here and "Ende" follows
            // in the first wait.
            if (step == 300 && !endeDone) {
                if (GetParam().paused)
                    Click(form_->pauseButton);
                else
                    clickEnde();
            }
        },
        [&](int) {
            if (!endeDone)
                clickEnde();
        });
    Click(form_->manyRevolutionsButton);
    EXPECT_EQ(stepsAfterEnde, 0);
    EXPECT_TRUE(openWhileUnwinding) << "the window stays until the runs have returned";
    EXPECT_FALSE(form_->isVisible());
    EXPECT_FALSE(State().paused);
}

INSTANTIATE_TEST_SUITE_P(Cases, Ende,
                         testing::Values(EndeCase{"WhileRunning", false, false},
                                         EndeCase{"WhilePaused", true, false},
                                         EndeCase{"WhileNested", false, true},
                                         EndeCase{"WhileNestedAndPaused", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// With no run to unwind, closing needs no later moment and has happened when Click returns.
TEST_F(RunCommands, EndeWhenIdleClosesAtOnce) {
    Click(form_->endButton);
    EXPECT_FALSE(form_->isVisible());
}

TEST_F(RunCommands, PrecessionSwitchedDuringVieleUmlaeufeCountsFromTheNextRevolution) {
    std::map<int, long double> omegaAt;
    // Keeps the angle for each step reached. Looking up a step that never came yields 0, which
    // fails the comparisons below.
    OnDayStep([&](int step) {
        omegaAt[step] = State().periapsisArgument;
        if (step == 100)
            Click(form_->precessionOnButton);
        if (step == 6000)
            Click(form_->precessionOffButton);
        // Stops the run in its third revolution, just after the last step that is checked.
        if (step == 11720)
            State().stopRequested = true;
    });
    Click(form_->manyRevolutionsButton);
    const long double w0 = orbit::InitialPeriapsisArgument;
    // Switched on at step 100, precession leaves the first revolution untouched up to its last
    // step, 5859. Step 5860 opens the second with one PrecessionStep added. Switched off at step
    // 6000, it adds nothing when the third opens at 11719, since 2 x 5859 = 11718, but the growth
    // already gained stays.
    EXPECT_EQ(omegaAt[5859], w0);
    EXPECT_EQ(omegaAt[5860], w0 + orbit::PrecessionStep);
    EXPECT_EQ(omegaAt[11719], w0 + orbit::PrecessionStep) << "off again: no further growth";
}

TEST_F(RunCommands, InfoDuringARunCoversTheWindowAndTheRunGoesOn) {
    bool coveredDuringRun = false;
    bool frameBackAfterSimulation = false;
    OnDayStep([&](int step) {
        if (step == 100)
            Click(form_->infoButton);
        // Looked at 50 steps after the click, so the title page must stay up while the run goes on
        // stepping beneath it.
        if (step == 150)
            coveredDuringRun = form_->titlePanel->Visible();
        if (step == 200)
            Click(form_->simulationButton);
        // Compared one step after "Simulation", when the view must show the run's current frame
        // and not the one from before it was covered.
        if (step == 201)
            frameBackAfterSimulation = OnScreen(form_->skyPaintBox) == form_->Sky().Frame().Image();
    });
    Click(form_->oneRevolutionButton);
    EXPECT_TRUE(coveredDuringRun);
    EXPECT_TRUE(frameBackAfterSimulation);
    EXPECT_EQ(DayStepsSinceStart(), 5859);
}

TEST_F(RunCommands, InversionDuringARunRedrawsAtOnceAndTheRunCarriesOn) {
    QImage shownAfterInversion;
    QImage expected;
    OnDayStep([&](int step) {
        if (step == 100) {
            Click(form_->invertButton);
            shownAfterInversion = OnScreen(form_->skyPaintBox);
            // Built in the same callback as the screen image, because the next day step moves the
            // star.
            expected =
                FrameWithStar(form_->plainSkyPicture->Picture(), State().starX, State().starY);
        }
    });
    Click(form_->oneRevolutionButton);
    EXPECT_EQ(shownAfterInversion, expected);
    EXPECT_EQ(State().starColour, clBlue);
    // This picture holds the sky without the star, so it can be compared after the run whatever
    // the star's last position.
    EXPECT_EQ(form_->plainSkyPicture->Picture().Image(),
              form_->Sky().SavedBackground(OrbitView::Hidden).Image())
        << "two inversions give the stored picture back";
    EXPECT_EQ(DayStepsSinceStart(), 5859);
}

TEST_F(RunCommands, PauseWhileIdleIsClearedByTheNextRunWhichOffersPause) {
    Click(form_->pauseButton);
    EXPECT_TRUE(State().paused);
    EXPECT_TRUE(form_->resumeButton->Visible());
    bool pauseShownInTheRun = false;
    OnDayStep([&](int step) {
        // Checked at the first step, so "Pause" must be back as the run begins and not just when
        // it ends. If the pause were kept, the run would be held with no callback here to release
        // it.
        if (step == 1)
            pauseShownInTheRun = form_->pauseButton->Visible();
    });
    Click(form_->oneRevolutionButton);
    EXPECT_EQ(DayStepsSinceStart(), 5859);
    EXPECT_TRUE(pauseShownInTheRun);
    EXPECT_TRUE(form_->pauseButton->Visible());
    EXPECT_FALSE(State().paused);
}

// Paused at today's date and by "Pause" as well: the date panel's "Weiter" lets the run
// go on, and the run panel offers "Pause" again.
TEST_F(RunCommands, TheDatePanelsWeiterAfterPauseLeavesPauseOffered) {
    Click(form_->stopAtTodayBox);
    bool released = false;
    // The empty first callback ignores the day steps; the second acts at the first wait, which is
    // the halt at today's date.
    OnDayStep({}, [&](int) {
        if (released)
            return;
        // Marks the halt as seen before the clicks, so that further waits do nothing and the check
        // after the run can tell whether it halted at all.
        released = true;
        Click(form_->pauseButton);
        Click(form_->dateStopResumeButton);
        EXPECT_FALSE(State().paused);
        EXPECT_TRUE(form_->pauseButton->Visible());
        // Ends the run here, as nothing more is to be learned from its remaining revolutions.
        State().stopRequested = true;
    });
    Click(form_->manyRevolutionsButton);
    EXPECT_TRUE(released) << "the run never halted at today's date";
}

TEST_F(RunCommands, KeyboardFocusStaysOnThePlaceOfPauseAndWeiter) {
    // A widget has the keyboard focus only in the active window, so without this the hasFocus
    // checks could fail.
    form_->activateWindow();
    form_->pauseButton->setFocus();
    QTest::keyClick(form_->pauseButton, Qt::Key_Space);
    EXPECT_TRUE(State().paused);
    // Pressing "Pause" hides the focused button, and Qt would then pass the focus to another
    // widget in the tab order. It must land on "Weiter", so that Space pressed twice pauses and
    // continues.
    ASSERT_TRUE(form_->resumeButton->hasFocus());
    QTest::keyClick(form_->resumeButton, Qt::Key_Space);
    EXPECT_FALSE(State().paused);
    EXPECT_TRUE(form_->pauseButton->hasFocus());
}

TEST_F(RunCommands, ViewAndChartChoicesOnlyShowAndHide) {
    Click(form_->chartShownButton);
    EXPECT_TRUE(form_->chartPanel->Visible());
    Click(form_->chartHiddenButton);
    EXPECT_FALSE(form_->chartPanel->Visible());
    Click(form_->infoButton);
    EXPECT_TRUE(form_->titlePanel->Visible());
}

} // namespace
