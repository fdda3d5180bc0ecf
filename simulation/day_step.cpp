/*
 * Takes the new anomaly first, because velocity, offset and pixel are all computed from it; the
 * walk's count and the date then advance together, once per step.
 */
#include "simulation/day_step.h"

DayStepResult DayStepper::StepOneDay() {
    const long double theta = walk_.AdvanceAnomaly();
    state_.radialVelocity = RadialVelocityAt(theta, state_.periapsisArgument);
    const SkyOffset offset = SkyOffsetAt(theta, state_.periapsisArgument);
    const SkyPixel pixel = StarPixelOf(offset);
    const SkyPoint point = SkyPointOf(offset);
    state_.starX = pixel.x;
    state_.starY = pixel.y;
    state_.starColumn = point.column;
    state_.starRow = point.row;
    walk_.CountDay();
    state_.currentMjd = state_.currentMjd + 1.0L;
    return {theta, pixel};
}
