// "Messdaten" during a run, headless: each measured position's cross is in the frame
// presented at the end of the day step whose date reaches the measurement's epoch, and
// not before, near apoapsis as well, where the star stands on one pixel for days. (The
// chart's crosses are checked on a real screen, tests/realwindow/measurements_test.cpp.)

#include "display/measurement_marks.h"
#include "window_controls.h"
#include "window_test.h"

#include <cmath>

namespace {

class MeasurementMarks : public WindowTest {
  protected:
    // Whether a pixel lies on a cross of a mark the date has reached.
    static bool OnReachedCross(const std::vector<MeasurementMark>& marks, QPoint pixel,
                               long double mjd) {
        for (const MeasurementMark& mark : marks)
            if (MarkShown(mark, mjd) &&
                ((pixel.y() == mark.y && std::abs(pixel.x() - mark.x) <= MeasurementMarkArm) ||
                 (pixel.x() == mark.x && std::abs(pixel.y() - mark.y) <= MeasurementMarkArm)))
                return true;
        return false;
    }
};

TEST_F(MeasurementMarks, EachCrossAppearsOnTheDayItsEpochIsReached) {
    SetSpeed(100);
    Click(controls_->measurementsBox);
    ASSERT_TRUE(controls_->measurementsBox->Checked());
    const std::vector<MeasurementMark>& sky = SkyMeasurementMarks();
    const QRgb skyColour = SkyMeasurementColour(State().display.invertCount);
    int checked = 0;
    int wrong = 0;
    OnDayStep([&](int) {
        const QImage frame = window_->Sky().Frame().Image();
        const long double today = State().model.currentMjd;
        const QPoint star(State().model.starX, State().model.starY);
        for (const MeasurementMark& mark : sky) {
            const QPoint at(mark.x, mark.y);
            if ((at - star).manhattanLength() <= 12)
                continue; // under the star's disc
            ++checked;
            wrong += (frame.pixel(at) == skyColour) != OnReachedCross(sky, at, today);
        }
    });
    Click(controls_->oneRevolutionButton);
    EXPECT_EQ(DayStepsSinceStart(), 5859);
    EXPECT_GT(checked, 5859 * 100);
    EXPECT_EQ(wrong, 0);
}

} // namespace
