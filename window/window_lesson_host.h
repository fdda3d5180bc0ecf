#pragma once

// What the lesson asks of the window while it runs: Qt's event dispatch is the pump
// between two day steps; the pace is the speed bar's, timed on this machine; today is
// the local date when the window was made (tests set another); the changed boxes of the
// sky and the chart are shown in their views at once. What else changes is handed on to
// the window.

#include "lesson/lesson.h"
#include "simulation/pacing_speed.h"

#include <QDate>
#include <functional>

class ControlWidgets;

class WindowLessonHost final : public LessonHost {
  public:
    struct Followers {
        // What these controls show has changed.
        std::function<void(const ControlSet& changed)> controlsChanged;
        // The sky has changed; the legend's cross follows its colours.
        std::function<void()> skyChanged;
        // Another batch of day steps has been paced: the speed figure is due.
        std::function<void()> stepsPaced;
    };

    // The views are the controls' "skyView" and "chartView".
    WindowLessonHost(const ControlWidgets& controls, Followers followers);

    void SetToday(const QDate& today) { today_ = today; }
    const QDate& TodaysDate() const { return today_; }

    // The speed bar's positions as days a second, measured on this machine.
    const PacingMeter& Pacing() const { return pacing_; }

    void DispatchPendingInput() override;
    void WaitForInput() override;
    void Pace(std::int32_t speedBarPosition) override;
    CivilDate Today() const override;
    void ImageChanged(LessonImage image, const PixelBox& area) override;
    void ControlsChanged(const ControlSet& changed) override;

  private:
    const ControlWidgets& controls_;
    Followers followers_;
    QDate today_ = QDate::currentDate();
    PacingMeter pacing_;
    // Day steps since the speed figure was last brought up to date.
    int stepsSinceSpeedShown_ = 0;
};
