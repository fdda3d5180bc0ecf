// The speed bar's figure: days a second from the pacing and the step's own work as a
// meter measures them, here on a clock that the test moves itself. The delay costs 50 ns
// an iteration and a day step's own work 20 µs.

#include "simulation/pacing_delay.h"
#include "simulation/pacing_speed.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

constexpr double Iteration = 50e-9;
constexpr double StepWork = 20e-6;

class PacingMeterTest : public testing::Test {
  protected:
    // A run of `steps` day steps at `position`: each paced, then its own work.
    void Run(PacingMeter& meter, std::int32_t position, int steps) {
        for (int step = 0; step < steps; ++step) {
            meter.Pace(position);
            now_ += StepWork;
        }
    }

    PacingMeter NewMeter(PacingKind kind = PacingKind::Computed) {
        return PacingMeter([this] { return now_; },
                           [this](std::int32_t count) {
                               if (count > 0)
                                   now_ += count * Iteration;
                           },
                           kind);
    }

    double now_ = 1000.0;
};

struct FigureCase {
    std::int32_t position;
    double daysPerSecond;
};

// 1 / (PacingCount(position) × 50 ns + 20 µs).
TEST_F(PacingMeterTest, DaysPerSecondArePacingPlusTheStepsOwnWork) {
    PacingMeter meter = NewMeter();
    Run(meter, 95, 40);
    for (const FigureCase& figure :
         {FigureCase{0, 1.0 / 0.05002}, FigureCase{50, 1.0 / 0.02502},
          FigureCase{90, 1.0 / 0.00502}, FigureCase{99, 1.0 / 0.00052}, FigureCase{100, 50000.0}}) {
        SCOPED_TRACE(figure.position);
        ASSERT_TRUE(meter.DaysPerSecond(figure.position).has_value());
        EXPECT_NEAR(*meter.DaysPerSecond(figure.position), figure.daysPerSecond,
                    figure.daysPerSecond * 1e-7);
    }
}

// Before any run the calibration alone sets the pacing; without pacing (100) the step's
// work is not known yet, and there is no figure.
TEST_F(PacingMeterTest, BeforeTheFirstRunTheCalibrationSetsTheFigure) {
    PacingMeter meter = NewMeter();
    EXPECT_EQ(meter.DaysPerSecond(95), std::nullopt);
    meter.Calibrate(20000);
    EXPECT_NEAR(*meter.DaysPerSecond(95), 1.0 / (50000 * Iteration), 1e-6);
    EXPECT_NEAR(*meter.DaysPerSecond(0), 1.0 / (1000000 * Iteration), 1e-9);
    EXPECT_EQ(meter.DaysPerSecond(100), std::nullopt);
}

// A round of the calibration that another program held up (by 20 ms) is not the machine's
// speed: the quickest round is.
TEST_F(PacingMeterTest, TheCalibrationTakesItsQuickestRound) {
    int round = 0;
    PacingMeter meter(
        [this] { return now_; },
        [&](std::int32_t count) { now_ += count * Iteration + (++round == 2 ? 0.02 : 0.0); });
    meter.Calibrate(20000);
    EXPECT_EQ(round, 3);
    EXPECT_NEAR(*meter.IterationSeconds(), Iteration, 1e-15);
}

// A pause (five seconds between two pacings) and a slow command between two steps (0.1 s)
// are no day step's work and leave the figure; the occasional long step counts with its
// share, as it does for the run.
TEST_F(PacingMeterTest, APauseOrACommandBetweenStepsLeavesTheFigure) {
    PacingMeter meter = NewMeter();
    Run(meter, 99, 20);
    now_ += 5.0;
    Run(meter, 99, 5);
    now_ += 0.1;
    Run(meter, 99, 5);
    EXPECT_NEAR(*meter.StepWorkSeconds(), StepWork, 1e-12);
    EXPECT_NEAR(*meter.IterationSeconds(), Iteration, 1e-15);
    now_ += 0.003;
    Run(meter, 99, 1);
    // 27 steps' work measured before, and this one.
    EXPECT_NEAR(*meter.StepWorkSeconds(), StepWork + 0.003 / 28, 1e-12);
}

// A faster machine, measured as the runs go on: the latest measurements win.
TEST_F(PacingMeterTest, FollowsTheMachineAsRunsGoOn) {
    PacingMeter meter([this] { return now_; },
                      [this](std::int32_t count) {
                          now_ += count * (now_ < 2000.0 ? Iteration : Iteration / 2);
                      });
    Run(meter, 90, 40);
    EXPECT_NEAR(*meter.DaysPerSecond(90), 1.0 / (100000 * Iteration + StepWork), 1e-6);
    now_ = 3000.0;
    Run(meter, 90, 2100);
    EXPECT_NEAR(*meter.DaysPerSecond(90), 1.0 / (100000 * Iteration / 2 + StepWork), 1e-6);
}

// The browser waits until the pacing's time: a step takes the longer of the pacing and
// its work, so at 100 and 99 alike its work sets the pace when it is the longer.
TEST_F(PacingMeterTest, ScheduledPacingTakesTheLongerOfPacingAndWork) {
    PacingMeter meter = NewMeter(PacingKind::Scheduled);
    meter.RecordPacing(10000, 10000 * Iteration);
    for (int step = 0; step < 9; ++step)
        meter.RecordStepWork(StepWork);
    EXPECT_NEAR(*meter.DaysPerSecond(99), 1.0 / (10000 * Iteration), 1e-6);
    EXPECT_NEAR(*meter.DaysPerSecond(100), 1.0 / StepWork, 1e-6);
    for (int step = 0; step < 2100; ++step)
        meter.RecordStepWork(1e-3);
    EXPECT_NEAR(*meter.DaysPerSecond(99), 1000.0, 1e-6);
}

struct RoundingCase {
    double figure;
    double shown;
};

class RoundedFigure : public testing::TestWithParam<RoundingCase> {};

TEST_P(RoundedFigure, OneDecimalBelowAHundredThreeDigitsFromThere) {
    EXPECT_DOUBLE_EQ(RoundedDaysPerSecond(GetParam().figure), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Figures, RoundedFigure,
                         testing::Values(RoundingCase{18.87, 18.9}, RoundingCase{37.84, 37.8},
                                         RoundingCase{99.94, 99.9}, RoundingCase{99.96, 100.0},
                                         RoundingCase{187.6, 188.0}, RoundingCase{1887.3, 1890.0},
                                         RoundingCase{38449.0, 38400.0},
                                         RoundingCase{999.6, 1000.0}));

} // namespace
