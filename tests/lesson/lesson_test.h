#pragma once

// A lesson with a scripted face and pictures of its own: a test gives commands as a
// user would, also "in the dispatch of day step N" of a run, and reads the images, the
// date and the captions back.

#include "lesson/drawing.h"
#include "lesson/lesson.h"
#include "scripted_host.h"
#include "simulation/orbit_constants.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

// Sky pictures that differ in every view and in most pixels, and a chart picture.
SkyPictures TestSkyPictures();
Image TestChartPicture();

class LessonTest : public testing::Test {
  protected:
    LessonTest();

    // The lesson as it first shows: the start date, the star, one inversion.
    void StartAsShown();

    // Whole days the simulated date has advanced since the start date.
    int DayStepsSinceStart() const {
        return static_cast<int>(std::llround(lesson_->Model().currentMjd - orbit::StartMJD));
    }

    // Calls `action(step)` in the first dispatch of every new day step, and
    // `whilePaused(step)` in the later dispatches of that step while the run waits.
    void OnDayStep(std::function<void(int step)> action,
                   std::function<void(int step)> whilePaused = {});

    // The frame with the star's disc at (x, y) over `background`.
    Image FrameWithStar(const Image& background, int x, int y) const;

    ScriptedHost host_;
    std::unique_ptr<Lesson> lesson_;

  private:
    int lastStep_ = -1;
    bool insideWhilePaused_ = false;
};
