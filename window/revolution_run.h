#pragma once

// The revolution run: one revolution ("ein Umlauf") or one after another ("viele
// Umläufe"), one simulated day per step, paced by the speed bar; pause and resume; the
// stop request; and the limit on nested runs.
//
// A run is a loop inside the click handler that started it. At the end of every day
// step it lets the window dispatch all pending events (and keeps dispatching while
// paused), so the window stays responsive and every other command runs between two
// whole day steps. A run command given during a run therefore starts a nested run
// inside that dispatch; the outer run goes on when the inner one has returned. Commands
// act on a run only through the simulation state (the stop request and the pause).

#include "window/run_command_depth.h"

#include <functional>
#include <utility>

class DatePanel;
class SkyView;
class UserChoices;
class VelocityChart;
struct SimulationState;

class RevolutionRun {
  public:
    RevolutionRun(SimulationState& state, const UserChoices& choices, SkyView& sky,
                  VelocityChart& chart, DatePanel& dates);

    void RunOneRevolution();
    // Runs revolution after revolution until a stop is requested.
    void RunManyRevolutions();

    void Pause();
    void Resume();

    // Clears the pause and asks every active run to stop at its next exit test.
    void RequestStop();

    // Stops every run. Returns true if none is active; otherwise refuses new runs and
    // calls `close` once the active runs have unwound, within one day step.
    bool StopForClosing(std::function<void()> close);

    // How many runs are active right now, each nested in the previous one's dispatch.
    int ActiveRuns() const { return depth_.Depth(); }

    // Called whenever a revolution starts, right after it has released the pause.
    void SetOnRevolutionStart(std::function<void()> handler) {
        onRevolutionStart_ = std::move(handler);
    }

  private:
    // One revolution from periapsis: day steps until 16.052 simulated years have passed
    // or a stop has been requested.
    void RunRevolution();
    void WaitWhilePaused();
    void AddPrecessionStepIfOn();

    SimulationState& state_;
    const UserChoices& choices_;
    SkyView& sky_;
    VelocityChart& chart_;
    DatePanel& dates_;
    RunCommandDepth depth_;
    std::function<void()> onRevolutionStart_;
};
