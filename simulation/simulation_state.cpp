/*
 * Defines the simulation's shared variables at namespace scope and one function that sets each of
 * them back to the zero or false it started with, so a variable added here needs a line in both
 * places.
 */
#include "simulation/simulation_state.h"

bool StopRequested = false;
bool Paused = false;
long double PeriapsisArgument = 0.0L;
std::int32_t StarX = 0;
std::int32_t StarY = 0;
long double DayAccumulator = 0.0L;
long double CurrentMJD = 0.0L;
bool DateStopArmed = false;
ColourValue StarColor = 0;
ColourValue TraceColor = 0;
std::int32_t InvertCount = 0;
double ChartTime = 0.0;
double RadialVelocity = 0.0;

void ClearSimulationState() {
    StopRequested = false;
    Paused = false;
    PeriapsisArgument = 0.0L;
    StarX = 0;
    StarY = 0;
    DayAccumulator = 0.0L;
    CurrentMJD = 0.0L;
    DateStopArmed = false;
    StarColor = 0;
    TraceColor = 0;
    InvertCount = 0;
    ChartTime = 0.0;
    RadialVelocity = 0.0;
}
