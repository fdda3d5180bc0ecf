#pragma once

// The ephemeris as CSV: a header line, then one line per day step. Numbers are written
// with a decimal point and no grouping whatever the locale; floating-point values are
// the shortest decimal that reads back as the same double, without an exponent.

#include "simulation/ephemeris.h"

#include <ostream>
#include <string>
#include <string_view>

inline constexpr std::string_view EphemerisCsvHeader =
    "revolution,step,date,x_arcsec,y_arcsec,column,row,radial_velocity_km_s";

// One line of the table, without its line end.
std::string EphemerisCsvLine(const EphemerisRow& row);

// Writes the whole table for `request` to `out`, every line ended by '\n'. Stops early
// once `out` has failed; the caller checks the stream.
void WriteEphemerisCsv(std::ostream& out, const EphemerisRequest& request);
