// "Messdaten" during a run: each measured position's cross is in the frame presented at
// the end of the day step whose date reaches the measurement's epoch, and not before,
// near apoapsis as well, where the star stands on one pixel for days.

#include "lesson/measurement_marks.h"
#include "lesson_test.h"

#include <cstdlib>

namespace {

// Whether a pixel lies on a cross of a mark the date has reached.
bool OnReachedCross(const std::vector<MeasurementMark>& marks, int x, int y, long double mjd) {
    for (const MeasurementMark& mark : marks)
        if (MarkShown(mark, mjd) &&
            ((y == mark.y && std::abs(x - mark.x) <= MeasurementMarkArm) ||
             (x == mark.x && std::abs(y - mark.y) <= MeasurementMarkArm)))
            return true;
    return false;
}

class MeasurementMarks : public LessonTest {};

TEST_F(MeasurementMarks, EachCrossAppearsOnTheDayItsEpochIsReached) {
    StartAsShown();
    lesson_->ShowMeasurements(true);
    ASSERT_TRUE(lesson_->CurrentChoices().measurementsShown);
    const std::vector<MeasurementMark>& sky = SkyMeasurementMarks();
    const Colour skyColour = SkyMeasurementColour(lesson_->Display().invertCount);
    int checked = 0;
    int wrong = 0;
    OnDayStep([&](int) {
        const Image& frame = lesson_->Sky().Shown();
        const long double today = lesson_->Model().currentMjd;
        const int starX = lesson_->Model().starX;
        const int starY = lesson_->Model().starY;
        for (const MeasurementMark& mark : sky) {
            if (std::abs(mark.x - starX) + std::abs(mark.y - starY) <= 12)
                continue; // under the star's disc
            ++checked;
            wrong += (frame.Pixel(mark.x, mark.y) == skyColour) !=
                     OnReachedCross(sky, mark.x, mark.y, today);
        }
    });
    lesson_->RunOneRevolution();
    EXPECT_EQ(DayStepsSinceStart(), 5859);
    EXPECT_GT(checked, 5859 * 100);
    EXPECT_EQ(wrong, 0);
}

} // namespace
