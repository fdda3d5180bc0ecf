/*
 * Gives the lesson tests their seeded pictures and a hook for acting inside a run. OnDayStep
 * installs a host callback that compares the day count with the last one seen: a new count calls
 * the action, the same count during a pause calls whilePaused. Tests install it before they start
 * a run.
 */
#include "lesson_test.h"

namespace {

Image Pattern(int width, int height, int seed) {
    Image image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.Row(y)[x] = Rgb((x * 7 + seed * 50) & 0xff, (y * 3 + seed * 90) & 0xff,
                                  (x + y + seed * 30) & 0xff);
    return image;
}

} // namespace

SkyPictures TestSkyPictures() {
    return {Pattern(500, 700, 1), Pattern(500, 700, 2), Pattern(500, 700, 3)};
}

Image TestChartPicture() {
    return Image(500, 306);
}

LessonTest::LessonTest()
    : lesson_(std::make_unique<Lesson>(host_, TestSkyPictures(), TestChartPicture())) {}

void LessonTest::StartAsShown() {
    lesson_->StartSimulation();
    lesson_->ShowSimulation();
    lesson_->SetSpeed(100);
}

void LessonTest::OnDayStep(std::function<void(int)> action, std::function<void(int)> whilePaused) {
    lastStep_ = DayStepsSinceStart();
    host_.SetInput([this, action, whilePaused] {
        const int step = DayStepsSinceStart();
        if (step != lastStep_) {
            // Stored before the action runs, because an action that starts a nested run causes
            // further dispatches, which would otherwise take this same step for a new one.
            lastStep_ = step;
            if (action)
                action(step);
        } else if (lesson_->Run().paused && whilePaused && !insideWhilePaused_) {
            // Not again from the dispatches of what it does itself.
            insideWhilePaused_ = true;
            whilePaused(step);
            insideWhilePaused_ = false;
        }
    });
}

Image LessonTest::FrameWithStar(const Image& background, int x, int y) const {
    Image frame = background;
    DrawEllipse(frame, {x - 5, y - 5, x + 5, y + 5}, Rgb(0, 0, 0), lesson_->Display().starColour);
    return frame;
}
