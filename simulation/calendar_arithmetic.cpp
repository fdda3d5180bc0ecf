/*
 * Converts between day numbers and civil dates by counting years from March, which puts the leap
 * day at a year's end.
 */
#include "simulation/calendar_arithmetic.h"

#include "simulation/guarded_arithmetic.h"

namespace {

using Whole = std::int32_t;

Whole Add(Whole a, Whole b) {
    return GuardedAdd<Whole>(a, b);
}
Whole Sub(Whole a, Whole b) {
    return GuardedSub<Whole>(a, b);
}
Whole Trunc(double value) {
    return TruncToInt32(value);
}

} // namespace

CivilDate MJDToCivilDate(double mjd) {
    const double jd = mjd + 2400000.5;
    const Whole z = Trunc(jd + 0.5);
    const Whole alpha = Trunc((z - 1867216.25) / 36524.25);
    const Whole a = Sub(Add(Add(z, 1), alpha), Trunc(alpha / 4.0));
    const Whole b = Add(a, 1524);
    const Whole c = Trunc((b - 122.1) / 365.25);
    const Whole d = Trunc(365.25 * c);
    const Whole e = Trunc(Sub(b, d) / 30.6001);
    const Whole day = Sub(Sub(b, d), Trunc(30.6001 * e));
    // Here e is 4 for March, so 14 and 15 are January and February of the next year: MJD 51544
    // gives c = 6715, e = 14 and so 1.1.2000.
    if (e > 13)
        return {day, Sub(e, 13), Sub(c, 4715)};
    return {day, Sub(e, 1), Sub(c, 4716)};
}

double CivilDateToNoonMJD(std::int32_t day, std::int32_t month, std::int32_t year) {
    // January and February count as months 13 and 14 of the year before, matching the inverse
    // above.
    if (month <= 2) {
        year -= 1;
        month += 12;
    }
    const int centuryCorrection = 2 - Trunc(year / 100.0) + Trunc(year / 400.0);
    const double jd = static_cast<double>(Trunc(365.25 * (year + 4716))) +
                      static_cast<double>(Trunc(30.6001 * (month + 1))) + (day + 0.5) +
                      centuryCorrection - 1524.5;
    return jd - 2400000.5;
}
