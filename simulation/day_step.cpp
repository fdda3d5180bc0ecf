#include "simulation/day_step.h"

DayStepResult DayStepper::StepOneDay() {
    const long double theta = walk_.AdvanceAnomaly();
    state_.radialVelocity = RadialVelocityAt(theta, state_.periapsisArgument);
    const SkyPixel pixel = StarPixel(theta, state_.periapsisArgument);
    state_.starX = pixel.x;
    state_.starY = pixel.y;
    walk_.CountDay();
    state_.currentMjd = state_.currentMjd + 1.0L;
    return {theta, pixel};
}
