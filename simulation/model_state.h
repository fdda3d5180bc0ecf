#pragma once

// The model's state, carried from one day step to the next and across revolutions: the
// orientation of the orbit, where the star stands, the simulated date and the star's
// radial velocity. A new simulation starts from these values.

#include "simulation/orbit_constants.h"

#include <cstdint>

struct ModelState {
    long double periapsisArgument = orbit::InitialPeriapsisArgument;
    std::int32_t starX = orbit::StartColumn;
    std::int32_t starY = orbit::StartRow;
    // The star's position before rounding to its pixel, in the view's pixels: what the
    // views drawn at a larger scale place the star by.
    long double starColumn = orbit::StartColumn;
    long double starRow = orbit::StartRow;
    long double currentMjd = orbit::StartMJD;
    double radialVelocity = 0.0; // metres per second, positive away from the observer
};
