#pragma once

// Where a measurement lies in the window's views.

#include "simulation/measurement_tables.h"
#include "simulation/orbit_model.h"

// The sky view's pixel of a measured position: North up and West to the right, three
// pixels to the milliarcsecond from the black hole's pixel, rounded as the star's pixel
// is (nearest, an exact half to the even neighbour).
SkyPixel MeasuredPositionPixel(const MeasuredPosition& position);

// The chart's time of a measured velocity: years of 365 days from the start of the
// simulation (the periapsis of 4 May 2002) to the model's date of its epoch, the
// chart time at which the run's curve passes that date.
double MeasuredVelocityChartTime(const MeasuredVelocity& velocity);
