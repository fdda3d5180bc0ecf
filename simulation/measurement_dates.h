#pragma once

// Where a measurement's epoch meets the simulation's calendar: the epoch as a Modified
// Julian Date, the day from which the window shows the measurement, and the date on
// the model's orbit that stands for it. The simulation starts at the periapsis of
// 4 May 2002; an epoch before that day stands for the same point of the orbit one
// period later, which the first revolution reaches.

#include <cstdint>

// The MJD of a decimal year: 1 January, 0 h, of its year plus the fraction of that
// year's days (365 or 366).
long double EpochMjd(double epochYear);

// The whole MJD day in which the epoch falls. The window shows a measurement once the
// day of its simulated date has reached this day.
std::int64_t EpochDay(double epochYear);

// Whether the simulated date `currentMjd` has reached the epoch's day.
bool EpochReached(double epochYear, long double currentMjd);

// The decimal year on the model's first revolution that stands for the epoch: the epoch
// itself from the start day on, one period (16.052 years) later before it.
double ModelEpochYear(double epochYear);
