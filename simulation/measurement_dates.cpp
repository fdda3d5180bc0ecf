/*
 * Converts decimal years to Modified Julian Dates and compares them by whole day, so the time of
 * day does not decide whether an epoch is reached.
 */
#include "simulation/measurement_dates.h"

#include "simulation/calendar_arithmetic.h"
#include "simulation/orbit_constants.h"

#include <cmath>

namespace {

bool IsLeapYear(std::int32_t year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

std::int64_t WholeDay(long double mjd) {
    return static_cast<std::int64_t>(std::floor(mjd));
}

} // namespace

long double EpochMjd(double epochYear) {
    const auto year = static_cast<std::int32_t>(std::floor(epochYear));
    const long double newYear = static_cast<long double>(CivilDateToNoonMJD(1, 1, year)) - 0.5L;
    const long double daysInYear = IsLeapYear(year) ? 366.0L : 365.0L;
    // 2000.25 falls in a leap year and so lies 0.25 × 366 = 91.5 days after its start.
    return newYear + (static_cast<long double>(epochYear) - year) * daysInYear;
}

std::int64_t EpochDay(double epochYear) {
    return WholeDay(EpochMjd(epochYear));
}

bool EpochReached(double epochYear, long double currentMjd) {
    return WholeDay(currentMjd) >= EpochDay(epochYear);
}

double ModelEpochYear(double epochYear) {
    // Compared by day, so an epoch earlier on the start day itself is kept; 1995.5 becomes
    // 2011.552.
    if (EpochDay(epochYear) >= WholeDay(orbit::StartMJD))
        return epochYear;
    return static_cast<double>(static_cast<long double>(epochYear) + orbit::Period);
}
