// The run commands given during runs, through real clicks in the pumps of chosen day
// steps.

#include "display/sky_view.h"
#include "platform/colour_qt.h"
#include "simulation/orbit_constants.h"
#include "tests/display/window_test.h"

#include <QTest>

namespace {

class RunCommands : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        SetSpeed(100);
    }

    // Records every day step; returns whether they came one after another.
    bool StepsInOrder() const { return inOrder_; }
    int LastStep() const { return lastStep_; }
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
        if (step == 100)
            Click(form_->Button7);
    });
    Click(form_->Button7);
    EXPECT_TRUE(StepsInOrder());
    EXPECT_EQ(LastStep(), 100 + 5859 + (5859 - 100));
    EXPECT_EQ(form_->ActiveRunCommands(), 0);
}

TEST_F(RunCommands, NestedEinUmlaufInAPausedRunReleasesItButKeepsWeiterShown) {
    bool nestedStarted = false;
    OnDayStep(
        [&](int step) {
            Record(step);
            if (step == 100)
                Click(form_->Button4);
        },
        [&](int) {
            if (!nestedStarted) {
                nestedStarted = true;
                Click(form_->Button7);
            }
        });
    Click(form_->Button7);
    EXPECT_EQ(LastStep(), 100 + 5859 + (5859 - 100));
    EXPECT_TRUE(form_->Button6->Visible());
    EXPECT_FALSE(form_->Button4->Visible());
    EXPECT_FALSE(Paused);
}

TEST_F(RunCommands, NeuWhileRunningEndsEveryRunWithoutAnotherStep) {
    int stepsAfterNeu = 0;
    bool neuDone = false;
    OnDayStep([&](int step) {
        if (neuDone && step > 0)
            ++stepsAfterNeu;
        if (step == 500 && !neuDone) {
            Click(form_->Button7); // a nested run as well
        }
        if (step == 600 && !neuDone) {
            neuDone = true;
            Click(form_->Button5);
        }
    });
    Click(form_->Button1);
    EXPECT_EQ(stepsAfterNeu, 0);
    EXPECT_EQ(CurrentMJD, orbit::StartMJD);
    EXPECT_EQ(DateFields(), (std::vector<std::string>{"4", "5", "2002"}));
    EXPECT_EQ((SkyPixel{StarX, StarY}), (SkyPixel{194, 632}));
    EXPECT_EQ(InvertCount, 1);
    EXPECT_EQ(form_->ActiveRunCommands(), 0);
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
                Click(form_->Button4);
        },
        [&](int) {
            if (!neuDone) {
                neuDone = true;
                Click(form_->Button5);
                return;
            }
            shownWhileSuspended = DateFields();
            EXPECT_TRUE(form_->Button6->Visible()) << "Neu leaves Weiter shown";
            EXPECT_TRUE(Paused) << "Neu leaves the run suspended";
            Click(form_->Button6);
        });
    Click(form_->Button7);
    EXPECT_EQ(shownWhileSuspended, (std::vector<std::string>{"4", "5", "2002"}));
    EXPECT_EQ(stepsAfterNeu, 0);
    EXPECT_EQ(CurrentMJD, orbit::StartMJD);
}

TEST_F(RunCommands, NeuAfterTheDateStopKeepsTheRunWaitingUntilTheDatePanelsWeiter) {
    Click(form_->CheckBox1);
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
                Click(form_->Button5);
                EXPECT_TRUE(form_->CheckBox1->Visible());
                EXPECT_FALSE(form_->CheckBox1->Checked());
                EXPECT_TRUE(form_->Button9->Visible());
                EXPECT_TRUE(form_->Button9->Enabled());
                EXPECT_TRUE(DateStopArmed);
            } else if (waits == 3) {
                Click(form_->Button9);
            }
        });
    Click(form_->Button1);
    EXPECT_EQ(stepsAfterNeu, 0);
    EXPECT_FALSE(DateStopArmed) << "the panel's Weiter disarms the stop again";
    EXPECT_FALSE(form_->Button9->Visible());
    EXPECT_FALSE(form_->CheckBox1->Visible());
}

struct EndeCase {
    const char* name;
    bool paused;
    bool nested;
};

class Ende : public RunCommands, public testing::WithParamInterface<EndeCase> {};

TEST_P(Ende, EndsEveryRunWithoutAnotherStepThenClosesTheWindow) {
    int stepsAfterEnde = 0;
    bool endeDone = false;
    bool openWhileUnwinding = false;
    auto clickEnde = [&] {
        endeDone = true;
        Click(form_->Button3);
        openWhileUnwinding = form_->isVisible();
    };
    OnDayStep(
        [&](int step) {
            if (endeDone)
                ++stepsAfterEnde;
            if (step == 50 && GetParam().nested)
                Click(form_->Button1);
            if (step == 300 && !endeDone) {
                if (GetParam().paused)
                    Click(form_->Button4);
                else
                    clickEnde();
            }
        },
        [&](int) {
            if (!endeDone)
                clickEnde();
        });
    Click(form_->Button1);
    EXPECT_EQ(stepsAfterEnde, 0);
    EXPECT_TRUE(openWhileUnwinding) << "the window stays until the runs have returned";
    EXPECT_FALSE(form_->isVisible());
    EXPECT_FALSE(Paused);
}

INSTANTIATE_TEST_SUITE_P(Cases, Ende,
                         testing::Values(EndeCase{"WhileRunning", false, false},
                                         EndeCase{"WhilePaused", true, false},
                                         EndeCase{"WhileNested", false, true},
                                         EndeCase{"WhileNestedAndPaused", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RunCommands, EndeWhenIdleClosesAtOnce) {
    Click(form_->Button3);
    EXPECT_FALSE(form_->isVisible());
}

TEST_F(RunCommands, PrecessionSwitchedDuringVieleUmlaeufeCountsFromTheNextRevolution) {
    std::map<int, long double> omegaAt;
    OnDayStep([&](int step) {
        omegaAt[step] = PeriapsisArgument;
        if (step == 100)
            Click(form_->RadioButton3);
        if (step == 6000)
            Click(form_->RadioButton4);
        if (step == 11720)
            StopRequested = true;
    });
    Click(form_->Button1);
    const long double w0 = orbit::InitialPeriapsisArgument;
    EXPECT_EQ(omegaAt[5859], w0);
    EXPECT_EQ(omegaAt[5860], w0 + orbit::PrecessionStep);
    EXPECT_EQ(omegaAt[11719], w0 + orbit::PrecessionStep) << "off again: no further growth";
}

TEST_F(RunCommands, InfoDuringARunCoversTheWindowAndTheRunGoesOn) {
    bool coveredDuringRun = false;
    bool frameBackAfterSimulation = false;
    OnDayStep([&](int step) {
        if (step == 100)
            Click(form_->Button2);
        if (step == 150)
            coveredDuringRun = form_->Panel7->Visible();
        if (step == 200)
            Click(form_->Button8);
        if (step == 201)
            frameBackAfterSimulation = OnScreen(form_->PaintBox1) == FrameBitmap->Image();
    });
    Click(form_->Button7);
    EXPECT_TRUE(coveredDuringRun);
    EXPECT_TRUE(frameBackAfterSimulation);
    EXPECT_EQ(DayStepsSinceStart(), 5859);
}

TEST_F(RunCommands, InversionDuringARunRedrawsAtOnceAndTheRunCarriesOn) {
    QImage shownAfterInversion;
    QImage expected;
    OnDayStep([&](int step) {
        if (step == 100) {
            Click(form_->Button10);
            shownAfterInversion = OnScreen(form_->PaintBox1);
            expected = FrameWithStar(form_->Image1->Picture(), StarX, StarY);
        }
    });
    Click(form_->Button7);
    EXPECT_EQ(shownAfterInversion, expected);
    EXPECT_EQ(StarColor, clBlue);
    EXPECT_EQ(form_->Image1->Picture().Image(), SavedBackground1->Image())
        << "two inversions give the stored picture back";
    EXPECT_EQ(DayStepsSinceStart(), 5859);
}

TEST_F(RunCommands, PauseWhileIdleIsClearedByTheNextRunWithWeiterStillShown) {
    Click(form_->Button4);
    EXPECT_TRUE(Paused);
    Click(form_->Button7);
    EXPECT_EQ(DayStepsSinceStart(), 5859);
    EXPECT_TRUE(form_->Button6->Visible());
    Click(form_->Button6);
    EXPECT_TRUE(form_->Button4->Visible());
    EXPECT_FALSE(Paused);
}

TEST_F(RunCommands, KeyboardFocusStaysOnThePlaceOfPauseAndWeiter) {
    form_->activateWindow();
    form_->Button4->setFocus();
    QTest::keyClick(form_->Button4, Qt::Key_Space);
    EXPECT_TRUE(Paused);
    ASSERT_TRUE(form_->Button6->hasFocus());
    QTest::keyClick(form_->Button6, Qt::Key_Space);
    EXPECT_FALSE(Paused);
    EXPECT_TRUE(form_->Button4->hasFocus());
}

TEST_F(RunCommands, ViewAndChartChoicesOnlyShowAndHide) {
    Click(form_->RadioButton6);
    EXPECT_TRUE(form_->Panel8->Visible());
    Click(form_->RadioButton7);
    EXPECT_FALSE(form_->Panel8->Visible());
    Click(form_->Button2);
    EXPECT_TRUE(form_->Panel7->Visible());
}

} // namespace
