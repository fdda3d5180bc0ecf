#include "simulation/day_step.h"

#include "simulation/orbit_constants.h"

DayStepResult Revolution::StepOneDay() {
    const long double theta = walk_.AdvanceAnomaly();
    state_.radialVelocity = RadialVelocityAt(theta, state_.periapsisArgument);
    const SkyPixel pixel = StarPixel(theta, state_.periapsisArgument);
    state_.starX = pixel.x;
    state_.starY = pixel.y;
    walk_.CountDay();
    return {theta, pixel, CountDateStep()};
}

bool Revolution::CountDateStep() {
    state_.dayAccumulator = state_.dayAccumulator + orbit::DayStep;
    if (state_.dayAccumulator < orbit::DayStep)
        return false;
    state_.currentMjd = state_.currentMjd + 1.0L;
    state_.dayAccumulator = 0.0L;
    return true;
}
