#include "window/revolution_run.h"

#include "display/sky_view.h"
#include "display/user_choices.h"
#include "display/velocity_chart.h"
#include "platform/event_pump.h"
#include "simulation/orbit_constants.h"
#include "simulation/orbit_model.h"
#include "simulation/pacing_delay.h"
#include "simulation/revolution_walk.h"
#include "simulation/simulation_state.h"
#include "window/date_panel.h"

#include <optional>

RevolutionRun::RevolutionRun(SimulationState& state, const UserChoices& choices, SkyView& sky,
                             VelocityChart& chart, DatePanel& dates)
    : state_(state), choices_(choices), sky_(sky), chart_(chart), dates_(dates) {}

void RevolutionRun::RunOneRevolution() {
    const auto level = depth_.Enter();
    if (!level)
        return;
    state_.chartTime = 0.0;
    chart_.Start();
    state_.stopRequested = false;
    AddPrecessionStepIfOn();
    RunRevolution();
}

void RevolutionRun::RunManyRevolutions() {
    const auto level = depth_.Enter();
    if (!level)
        return;
    chart_.Start();
    state_.stopRequested = false;
    dates_.HideDateStopIfUnchecked();
    state_.dayAccumulator = 0.0L;
    state_.chartTime = 0.0;
    do {
        AddPrecessionStepIfOn();
        RunRevolution();
        ProcessMessages();
    } while (!state_.stopRequested);
}

void RevolutionRun::Pause() {
    state_.paused = true;
}

void RevolutionRun::Resume() {
    state_.paused = false;
}

void RevolutionRun::RequestStop() {
    state_.paused = false;
    state_.stopRequested = true;
}

bool RevolutionRun::StopForClosing(std::function<void()> close) {
    RequestStop();
    if (depth_.Depth() == 0)
        return true;
    depth_.CloseWhenIdle(std::move(close));
    return false;
}

void RevolutionRun::RunRevolution() {
    state_.paused = false;
    RevolutionWalk walk;
    std::optional<SkyPixel> previousPixel;
    for (;;) {
        BusyDelay(PacingCount(choices_.SpeedBarPosition()));
        const long double theta = walk.AdvanceAnomaly();
        state_.radialVelocity = RadialVelocityAt(theta, state_.periapsisArgument);
        chart_.Extend();
        const SkyPixel pixel = StarPixel(theta, state_.periapsisArgument);
        state_.starX = pixel.x;
        state_.starY = pixel.y;
        if (previousPixel != pixel)
            sky_.ComposeFrame();
        previousPixel = pixel;
        walk.CountDay();
        state_.chartTime =
            static_cast<double>(static_cast<long double>(state_.chartTime) + orbit::DayStep);
        state_.dayAccumulator = state_.dayAccumulator + orbit::DayStep;
        if (!(state_.dayAccumulator < orbit::DayStep))
            dates_.AdvanceDay();
        sky_.ComposeFrameIfMeasurementsReached();
        sky_.PresentFrame();
        WaitWhilePaused();
        if (walk.Complete() || state_.stopRequested)
            return;
    }
}

void RevolutionRun::WaitWhilePaused() {
    ProcessMessages();
    // Blocks for the next event instead of spinning; every event is dispatched, and the
    // pause is tested again after each.
    while (state_.paused)
        WaitForEvents();
    ProcessMessages();
}

void RevolutionRun::AddPrecessionStepIfOn() {
    if (choices_.PrecessionOn())
        state_.periapsisArgument = state_.periapsisArgument + orbit::PrecessionStep;
}
