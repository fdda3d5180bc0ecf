#pragma once

// What the lesson needs of the face that shows it. A face (the Qt window, the web page,
// a test's script) implements this, and the lesson calls it from inside its commands.

#include "lesson/controls.h"
#include "lesson/raster.h"
#include "simulation/calendar_arithmetic.h"

#include <bitset>
#include <cstdint>

enum class LessonImage { Sky, Chart };

// Rows of the table of controls (controls::Rows), by their index.
using ControlSet = std::bitset<controls::RowCount>;

class LessonHost {
  public:
    // Hands every pending input to the lesson's commands, one after the other, and
    // returns without waiting when none is left. A run calls it between two whole day
    // steps, so a command given during a run runs nested inside it.
    virtual void DispatchPendingInput() = 0;

    // Blocks until at least one new input has arrived and dispatches it with everything
    // else pending. A paused run waits here.
    virtual void WaitForInput() = 0;

    // Paces the run before each day step, as the speed bar's position (0 to 100) asks:
    // the desktop burns the pacing delay of simulation/pacing_delay.h.
    virtual void Pace(std::int32_t speedBarPosition) = 0;

    // Today's date on the user's calendar.
    virtual CivilDate Today() const = 0;

    // The box of the image has changed: the face shows it anew before this returns.
    virtual void ImageChanged(LessonImage image, const PixelBox& area) = 0;

    // What these controls show has changed (Lesson::StateOf); the date fields' texts
    // with their values (Lesson::Date). The face shows it anew before this returns.
    virtual void ControlsChanged(const ControlSet& changed) = 0;

  protected:
    ~LessonHost() = default;
};
