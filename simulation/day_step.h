#pragma once

// One revolution of the star, walked one simulated day at a time from periapsis. Each
// day step advances the model: the true anomaly by one Euler step of the Kepler rate,
// the radial velocity and the star's pixel for the new anomaly, and the simulated date
// by one whole day. The window's run and the tables written without a window take
// exactly these steps, so every pixel and date in a table is the one the window shows.

#include "simulation/model_state.h"
#include "simulation/orbit_model.h"
#include "simulation/revolution_walk.h"

struct DayStepResult {
    long double trueAnomaly;
    SkyPixel pixel;
};

class DayStepper {
  public:
    // Starts at periapsis with the orbit `state` holds now, or where `walk` stands in a
    // revolution that has begun.
    explicit DayStepper(ModelState& state, RevolutionWalk walk = {}) : state_(state), walk_(walk) {}

    // Advances the model by one day and says where the star is now.
    DayStepResult StepOneDay();

    // 16.052 simulated years have passed since periapsis.
    bool Complete() const { return walk_.Complete(); }
    const RevolutionWalk& Walk() const { return walk_; }

  private:
    ModelState& state_;
    RevolutionWalk walk_;
};
