#pragma once

// The program-wide simulation state: one instance of each variable for the whole
// program, shared by the revolution run and the command handlers. Before the window
// is created they hold zeroed values; the window's creation handler sets their start
// values.

#include "platform/colour_value.h"

#include <cstdint>

extern bool StopRequested;
extern bool Paused;
extern long double PeriapsisArgument;
extern std::int32_t StarX;
extern std::int32_t StarY;
extern long double DayAccumulator;
extern long double CurrentMJD;
extern bool DateStopArmed;
extern ColourValue StarColor;
extern ColourValue TraceColor;
extern std::int32_t InvertCount;
extern double ChartTime;
extern double RadialVelocity;

// Puts every variable back to the zeroed values it has before any window exists.
// A fresh window in a test starts from the same state as a fresh program.
void ClearSimulationState();
