#pragma once

// The ephemeris: what the window shows after each day step of its run, for a whole
// series of revolutions, as rows of numbers. The rows come from the same day steps as
// the window's run (simulation/day_step.h), so every pixel and every date is the one
// the window shows at that step.

#include "simulation/calendar_arithmetic.h"
#include "simulation/orbit_model.h"

#include <cstdint>
#include <functional>

inline constexpr int MaxEphemerisRevolutions = 100;

struct EphemerisRequest {
    int revolutions = 1; // 1 to MaxEphemerisRevolutions
    // Before each revolution the argument of periapsis advances by one precession step,
    // as "viele Umläufe" does with precession "ein".
    bool precession = false;
};

struct EphemerisRow {
    std::int32_t revolution; // from 1
    std::int64_t step;       // day steps of the whole table, from 1
    CivilDate date;          // the date shown after this step
    SkyOffset offset;        // arcseconds
    SkyPixel pixel;
    double radialVelocity; // metres per second, positive away from the observer
};

// Walks `request.revolutions` revolutions from the program's start state and hands each
// day step's row to `visit`, in order.
void ForEachEphemerisRow(const EphemerisRequest& request,
                         const std::function<void(const EphemerisRow&)>& visit);
