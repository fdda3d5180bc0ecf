/*
 * Answers the lesson's callbacks from a test's script and tallies its reports, drawing nothing.
 */
#include "scripted_host.h"

#include "simulation/pacing_delay.h"

#include <stdexcept>

// After SetInput({}) the function is empty, and calling it would throw std::bad_function_call.
void ScriptedHost::DispatchPendingInput() {
    if (input_)
        input_();
}

// The count runs on across separate pauses; wait 1000001 throws.
void ScriptedHost::WaitForInput() {
    DispatchPendingInput();
    if (++idleWaits > 1000000)
        throw std::logic_error("the script leaves the lesson paused for ever");
}

void ScriptedHost::Pace(std::int32_t speedBarPosition) {
    BusyDelay(PacingCount(speedBarPosition));
}

// Any image but Sky counts as the chart.
void ScriptedHost::ImageChanged(LessonImage image, const PixelBox&) {
    ++(image == LessonImage::Sky ? skyChanges : chartChanges);
}

void ScriptedHost::ControlsChanged(const ControlSet& changed) {
    ++controlReports;
    reported |= changed;
}
