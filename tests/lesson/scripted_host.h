#pragma once

// A face for the lesson without any display: the input is a script of functions that
// the tests give it, run in the lesson's dispatch as a user's clicks would be; the
// images are read from the lesson itself.

#include "lesson/lesson.h"

#include <functional>
#include <vector>

class ScriptedHost final : public LessonHost {
  public:
    // Runs at the start of every dispatch and every wait, as the user's input would.
    void SetInput(std::function<void()> input) { input_ = std::move(input); }

    void SetToday(CivilDate today) { today_ = today; }

    // How often the lesson has reported a change of each image and of its controls, and
    // every control reported changed (a test clears it).
    int skyChanges = 0;
    int chartChanges = 0;
    int controlReports = 0;
    ControlSet reported;
    // Waits while paused in which the input did not release the pause; a test's script
    // that never releases it would otherwise wait for ever.
    int idleWaits = 0;

    void DispatchPendingInput() override;
    void WaitForInput() override;
    void Pace(std::int32_t speedBarPosition) override;
    CivilDate Today() const override { return today_; }
    void ImageChanged(LessonImage image, const PixelBox& area) override;
    void ControlsChanged(const ControlSet& changed) override;

  private:
    std::function<void()> input_;
    CivilDate today_{14, 3, 2025};
};
