/*
 * Drives the simulation day by day in a blocking loop, sharing its state with the commands through
 * SimulationState. Both run commands first take a depth level, then reset the chart and the stop
 * flag, and hand over to RunRevolution. Each day is paced, computed, drawn and presented before
 * events are dispatched, so a pause, a stop or a nested run takes effect between days.
 */
#include "window/revolution_run.h"

#include "display/sky_view.h"
#include "display/user_choices.h"
#include "display/velocity_chart.h"
#include "platform/event_pump.h"
#include "simulation/day_step.h"
#include "simulation/orbit_constants.h"
#include "simulation/pacing_delay.h"
#include "window/date_panel.h"
#include "window/simulation_state.h"

#include <optional>

RevolutionRun::RevolutionRun(SimulationState& state, const UserChoices& choices, SkyView& sky,
                             VelocityChart& chart, DatePanel& dates)
    : state_(state), choices_(choices), sky_(sky), chart_(chart), dates_(dates) {}

void RevolutionRun::RunOneRevolution() {
    const auto level = depth_.Enter();
    // Without a level the run is refused before any state has been touched.
    if (!level)
        return;
    state_.display.chartTime = 0.0;
    chart_.Start();
    state_.run.stopRequested = false;
    AddPrecessionStepIfOn();
    RunRevolution();
}

void RevolutionRun::RunManyRevolutions() {
    const auto level = depth_.Enter();
    if (!level)
        return;
    chart_.Start();
    state_.run.stopRequested = false;
    dates_.HideDateStopIfUnchecked();
    state_.display.chartTime = 0.0;
    // chartTime is not reset between revolutions, so the chart's time runs on from one to the
    // next.
    do {
        AddPrecessionStepIfOn();
        RunRevolution();
        DispatchPendingEvents();
    } while (!state_.run.stopRequested);
}

void RevolutionRun::Pause() {
    state_.run.paused = true;
}

void RevolutionRun::Resume() {
    state_.run.paused = false;
}

void RevolutionRun::RequestStop() {
    // A paused run waits in WaitWhilePaused and would not reach its stop test while the pause
    // lasts.
    state_.run.paused = false;
    state_.run.stopRequested = true;
}

bool RevolutionRun::StopForClosing(std::function<void()> close) {
    RequestStop();
    if (depth_.Depth() == 0)
        return true;
    depth_.CloseWhenIdle(std::move(close));
    return false;
}

void RevolutionRun::RunRevolution() {
    state_.run.paused = false;
    if (onRevolutionStart_)
        onRevolutionStart_();
    DayStepper days(state_.model);
    std::optional<SkyPixel> previousPixel;
    for (;;) {
        BusyDelay(PacingCount(choices_.SpeedBarPosition()));
        const DayStepResult day = days.StepOneDay();
        chart_.Extend();
        // previousPixel is empty before the first day, so that day is composed in any case, later
        // ones only when the pixel changes.
        if (previousPixel != day.pixel)
            sky_.ComposeFrame();
        previousPixel = day.pixel;
        state_.display.chartTime = static_cast<double>(
            static_cast<long double>(state_.display.chartTime) + orbit::DayStep);
        dates_.ShowNextDay();
        sky_.ComposeFrameIfMeasurementsReached();
        sky_.PresentFrame();
        WaitWhilePaused();
        if (days.Complete() || state_.run.stopRequested)
            return;
    }
}

void RevolutionRun::WaitWhilePaused() {
    DispatchPendingEvents();
    // Blocks for the next event instead of spinning; every event is dispatched, and the
    // pause is tested again after each.
    while (state_.run.paused)
        WaitForEvents();
    DispatchPendingEvents();
}

// Called before each revolution, the first included: three revolutions with precession on advance
// the periapsis by three steps.
void RevolutionRun::AddPrecessionStepIfOn() {
    if (choices_.PrecessionOn())
        state_.model.periapsisArgument = state_.model.periapsisArgument + orbit::PrecessionStep;
}
