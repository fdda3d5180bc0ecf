#pragma once

// The simulation's state: one instance, owned by the main window and shared by the
// revolution run, the views and the commands. The start values are written here once;
// a new window starts from them, and "Neu" brings them back.

#include "platform/colour_value.h"
#include "simulation/orbit_constants.h"

#include <cstdint>

struct SimulationState {
    bool stopRequested = false;
    bool paused = false;
    long double periapsisArgument = orbit::InitialPeriapsisArgument;
    std::int32_t starX = orbit::StartColumn;
    std::int32_t starY = orbit::StartRow;
    // Simulated time since the date last advanced; a day step adds Δt.
    long double dayAccumulator = 0.0L;
    long double currentMjd = orbit::StartMJD;
    // Whether the stop at today's date can still halt a run.
    bool dateStopArmed = true;
    ColourValue starColour = clBlue;
    ColourValue traceColour = clRed;
    // How often the sky pictures have been inverted; its parity sets the colours.
    std::int32_t invertCount = 0;
    // Years since the chart's left edge.
    double chartTime = 0.0;
    double radialVelocity = 0.0;

    // "Neu": every value back at its start, except what belongs to a run that may still
    // be active: it is asked to stop, and keeps its pause, chart time and velocity until
    // it has returned.
    void StartOver() {
        SimulationState start;
        start.stopRequested = true;
        start.paused = paused;
        start.chartTime = chartTime;
        start.radialVelocity = radialVelocity;
        *this = start;
    }
};
