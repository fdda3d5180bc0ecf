#pragma once

// The simulation's state: one instance, owned by the window and shared by the revolution
// run, the views and the commands. The start values are written in the three parts' own
// member initialisers; a new window starts from them, and "Neu" brings them back.

#include "display/display_state.h"
#include "simulation/model_state.h"

// What the commands tell a running revolution, and the stop at today's date.
struct RunState {
    bool stopRequested = false;
    bool paused = false;
    // Whether the stop at today's date can still halt a run.
    bool dateStopArmed = true;
};

struct SimulationState {
    RunState run;
    ModelState model;
    DisplayState display;

    // "Neu": every value back at its start, except what belongs to a run that may still
    // be active: it is asked to stop, and keeps its pause, chart time and velocity until
    // it has returned.
    void StartOver() {
        SimulationState start;
        start.run.stopRequested = true;
        start.run.paused = run.paused;
        start.display.chartTime = display.chartTime;
        start.model.radialVelocity = model.radialVelocity;
        *this = start;
    }
};
