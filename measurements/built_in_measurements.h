#pragma once

// The measurements the program carries: the star's positions from 1992 to 2016 and its
// radial velocities from 2000 to 2016, as published by Gillessen et al. 2017, ApJ 837,
// 30, Table 5.

#include "simulation/measurement_tables.h"

// The parsed tables, read from the embedded files at the first call.
const Measurements& BuiltInMeasurements();
