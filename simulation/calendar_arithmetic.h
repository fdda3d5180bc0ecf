#pragma once

// Conversions between Modified Julian Dates and civil dates of the proleptic
// Gregorian calendar, with the Julian Day arithmetic of Meeus. The whole numbers of
// MJDToCivilDate are 32-bit and overflow-checked, step by step in the order written.

#include <cstdint>

struct CivilDate {
    std::int32_t day;
    std::int32_t month;
    std::int32_t year;
    bool operator==(const CivilDate&) const = default;
};

// The civil day in which `mjd` falls. Throws IntegerOverflowError (from MJD 2145024903
// on) or RangeError when a step leaves the 32-bit range.
CivilDate MJDToCivilDate(double mjd);

// The MJD of noon of the given civil date: its MJD day number plus 0.5.
double CivilDateToNoonMJD(std::int32_t day, std::int32_t month, std::int32_t year);
