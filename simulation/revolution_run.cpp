/*
 * Runs one revolution of the star, a day step at a time, on state shared with the window. Each
 * pass burns the pacing delay, advances the angle, updates velocity, chart, pixel and times, shows
 * the frame and then handles events. The angle and elapsed time are local and start afresh with
 * each call.
 */
#include "simulation/revolution_run.h"

#include "display/sky_view.h"
#include "display/velocity_chart.h"
#include "platform/event_pump.h"
#include "simulation/orbit_constants.h"
#include "simulation/orbit_model.h"
#include "simulation/pacing_delay.h"
#include "simulation/simulation_state.h"
#include "window/Unit1.h"
#include "window/date_panel.h"

#include <optional>

namespace {

void WaitWhilePaused() {
    ProcessMessages();
    // Blocks for the next event instead of spinning; every event is dispatched, and
    // the flag is tested again after each.
    while (Paused)
        WaitForEvents();
    ProcessMessages();
}

} // namespace

void RunRevolution() {
    Paused = false;
    long double theta = 0.0L;
    long double t = 0.0L;
    const long double s = OrbitRootFactor();
    std::optional<SkyPixel> previousPixel;

    for (;;) {
        BusyDelay(PacingCount(Form1->ScrollBar1->Position()));
        theta = AnomalyStep(theta, s) + theta;
        RadialVelocity = RadialVelocityAt(theta, PeriapsisArgument);
        ExtendChart();
        const SkyPixel pixel = StarPixel(theta, PeriapsisArgument);
        StarX = pixel.x;
        StarY = pixel.y;
        // An empty previousPixel differs from every pixel, so the first step always composes a
        // frame.
        if (previousPixel != pixel)
            ComposeFrame();
        previousPixel = SkyPixel{StarX, StarY};
        t = t + orbit::DayStep;
        ChartTime = static_cast<double>(static_cast<long double>(ChartTime) + orbit::DayStep);
        DayAccumulator = DayAccumulator + orbit::DayStep;
        if (!(DayAccumulator < orbit::DayStep))
            AdvanceDay();
        PresentFrame();
        WaitWhilePaused();
        // Tested after the whole step, so a stop lets the current day finish. Unstopped, the run
        // takes 5859 steps, as 16.052 × 365 = 5858.98.
        if (!(t < orbit::Period) || StopRequested)
            return;
    }
}
