#include "window/window_lesson_host.h"

#include "platform/event_pump.h"
#include "simulation/pacing_delay.h"
#include "window/control_widgets.h"
#include "window/lesson_image_view.h"

#include <QElapsedTimer>
#include <QRect>

namespace {

// The pacing delay timed before the first run: about a millisecond on the 2-core build
// machine, three times.
constexpr std::int32_t CalibrationIterations = 20000;
// During a run the speed figure follows the measurements every so many day steps.
constexpr int StepsPerSpeedShowing = 64;

double SecondsOnTheSteadyClock() {
    static const QElapsedTimer started = [] {
        QElapsedTimer timer;
        timer.start();
        return timer;
    }();
    return static_cast<double>(started.nsecsElapsed()) * 1e-9;
}

// The pacing delay is timed once a process, so every window starts from the same figure.
const PacingMeter& CalibratedPacing() {
    static const PacingMeter calibrated = [] {
        PacingMeter meter(SecondsOnTheSteadyClock, BusyDelay);
        meter.Calibrate(CalibrationIterations);
        return meter;
    }();
    return calibrated;
}

} // namespace

WindowLessonHost::WindowLessonHost(const ControlWidgets& controls, Followers followers)
    : controls_(controls), followers_(std::move(followers)), pacing_(CalibratedPacing()) {}

void WindowLessonHost::DispatchPendingInput() {
    DispatchPendingEvents();
}

void WindowLessonHost::WaitForInput() {
    WaitForEvents();
}

void WindowLessonHost::Pace(std::int32_t speedBarPosition) {
    pacing_.Pace(speedBarPosition);
    if (++stepsSinceSpeedShown_ >= StepsPerSpeedShowing) {
        stepsSinceSpeedShown_ = 0;
        followers_.stepsPaced();
    }
}

CivilDate WindowLessonHost::Today() const {
    return {today_.day(), today_.month(), today_.year()};
}

void WindowLessonHost::ImageChanged(LessonImage image, const PixelBox& area) {
    static constexpr std::size_t skyView = controls::IndexOf("skyView");
    static constexpr std::size_t chartView = controls::IndexOf("chartView");
    const QRect changed(area.left, area.top, area.right - area.left, area.bottom - area.top);
    const bool sky = image == LessonImage::Sky;
    controls_.As<LessonImageView>(sky ? skyView : chartView).ShowChanged(changed);
    if (sky)
        followers_.skyChanged();
}

void WindowLessonHost::ControlsChanged(const ControlSet& changed) {
    followers_.controlsChanged(changed);
}
