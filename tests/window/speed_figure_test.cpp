// The speed bar's figure headless: beneath the bar, the days a second the pacing meter
// gives for the bar's position, rounded and with a decimal comma, following the bar as
// it moves; at the right end, with no pacing, named in words until a run has measured a
// day step's own work, and during runs following the meter's measurements.

#include "simulation/pacing_delay.h"
#include "simulation/pacing_speed.h"
#include "window_test.h"

#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>

namespace {

class SpeedFigureTest : public WindowTest {
  protected:
    QString Figure() const { return Control<QLabel>("speedFigure")->text(); }

    // The figure as a number, from its German text ("1.890 Tage/s").
    double ShownDays() const {
        const QRegularExpressionMatch match =
            QRegularExpression(QStringLiteral("^(\\d{1,3}(\\.\\d{3})*(,\\d)?) Tage/s$"))
                .match(Figure());
        EXPECT_TRUE(match.hasMatch()) << Figure().toStdString();
        return QLocale(QLocale::German).toDouble(match.captured(1));
    }

    double Measured(int position) const {
        return RoundedDaysPerSecond(*window_->Pacing().DaysPerSecond(position));
    }
};

TEST_F(SpeedFigureTest, FollowsTheBarWithTheMeasuredDaysASecond) {
    for (const int position : {95, 0, 50, 90, 99}) {
        SCOPED_TRACE(position);
        SetSpeed(position);
        EXPECT_DOUBLE_EQ(ShownDays(), Measured(position));
    }
    // The pacing sets the figure: half the pacing, twice the days.
    SetSpeed(0);
    const double slowest = ShownDays();
    SetSpeed(50);
    EXPECT_NEAR(ShownDays() / slowest, 2.0, 0.05);
    EXPECT_LT(slowest, 1000.0 / (PacingCount(0) * 1e-6)) << "an iteration takes at least 1 ns";
}

TEST_F(SpeedFigureTest, AtTheRightEndTheFigureComesWithTheFirstRun) {
    SetSpeed(100);
    EXPECT_EQ(Figure(), QStringLiteral("so schnell wie möglich"));
    OnDayStep([&](int step) {
        if (step == 200)
            StopRun();
    });
    Click(Control<QPushButton>("oneRevolutionButton"));
    SetPumpHook({});
    // Brought up to date at the run's end.
    EXPECT_DOUBLE_EQ(ShownDays(), Measured(100));
    EXPECT_GT(ShownDays(), Measured(99)) << "no pacing is faster than the least";
}

} // namespace
