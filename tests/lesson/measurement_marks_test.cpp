// "Messdaten" during a run: each measured position's cross is in the frame presented at
// the end of the day step whose date reaches the measurement's epoch, and not before,
// near apoapsis as well, where the star stands on one pixel for days.

#include "lesson/measurement_marks.h"
#include "lesson_test.h"

#include <cstdlib>

namespace {

// Whether a pixel lies on a cross of a mark the date has reached: nine pixels each way,
// two pixels wide (the mark's row and the one below, its column and the one right of it).
bool OnReachedCross(const std::vector<MeasurementMark>& marks, int x, int y, long double mjd) {
    for (const MeasurementMark& mark : marks) {
        const bool across = (y == mark.y || y == mark.y + 1) && std::abs(x - mark.x) <= 4;
        const bool down = (x == mark.x || x == mark.x + 1) && std::abs(y - mark.y) <= 4;
        if (MarkShown(mark, mjd) && (across || down))
            return true;
    }
    return false;
}

TEST(MeasurementMarkShape, NinePixelsEachWayWithLinesTwoPixelsWide) {
    Image image(20, 20);
    const PixelBox drawn = DrawMeasurementMark(image, 10, 10, Rgb(255, 0, 0));
    int marked = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) {
            const bool red = image.Pixel(x, y) == Rgb(255, 0, 0);
            marked += red ? 1 : 0;
            const bool across = (y == 10 || y == 11) && x >= 6 && x <= 14;
            const bool down = (x == 10 || x == 11) && y >= 6 && y <= 14;
            EXPECT_EQ(red, across || down) << x << "," << y;
        }
    EXPECT_EQ(marked, 2 * 9 + 2 * 9 - 4);
    // The box reported as changed covers every pixel of the cross.
    EXPECT_LE(drawn.left, 6);
    EXPECT_LE(drawn.top, 6);
    EXPECT_GE(drawn.right, 15);
    EXPECT_GE(drawn.bottom, 15);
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

// A lesson of its own for each case of a table.
class ShownLesson : public LessonTest {
  public:
    ShownLesson() { StartAsShown(); }
    void TestBody() override {}
    using LessonTest::DayStepsSinceStart;
    using LessonTest::lesson_;
    using LessonTest::OnDayStep;
};

// "Neu" keeps "Messdaten" as it keeps the views: the restarted lesson shows the crosses
// the start date has reached, exactly as a lesson ticked after its start does, and a
// chart without curve or marks.
TEST(MeasurementMarksThroughNeu, StayShownOverTheStartLookInEveryView) {
    for (OrbitView view : OrbitViews) {
        SCOPED_TRACE(static_cast<int>(view));
        ShownLesson ticked;
        ticked.lesson_->ChooseOrbitView(view);
        ticked.lesson_->ShowMeasurements(true);

        ShownLesson restarted;
        Lesson& lesson = *restarted.lesson_;
        lesson.ChooseOrbitView(view);
        lesson.ShowChart(true);
        lesson.ShowMeasurements(true);
        restarted.OnDayStep([&](int step) {
            if (step == 3000)
                lesson.Reset();
        });
        lesson.RunOneRevolution();

        EXPECT_TRUE(lesson.CurrentChoices().measurementsShown);
        EXPECT_EQ(restarted.DayStepsSinceStart(), 0);
        EXPECT_TRUE(lesson.Sky().Shown() == ticked.lesson_->Sky().Shown());
        EXPECT_TRUE(lesson.Chart().Shown() == TestChartPicture());
    }
}

} // namespace
