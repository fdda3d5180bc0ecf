#include "simulation/measurement_places.h"

#include "simulation/guarded_arithmetic.h"
#include "simulation/measurement_dates.h"
#include "simulation/orbit_constants.h"

namespace {

// 3000 pixels to the arcsecond: exactly 3 to the milliarcsecond, so an offset given to a
// tenth of a milliarcsecond lands on an exact half where it should.
constexpr long double PixelsPerMilliarcsecond = orbit::PixelsPerArcsecond / 1000.0L;
constexpr long double DaysPerChartYear = 365.0L;

} // namespace

SkyPixel MeasuredPositionPixel(const MeasuredPosition& position) {
    const std::int64_t column = GuardedAdd<std::int64_t>(
        orbit::FocusColumn,
        RoundHalfEven(-PixelsPerMilliarcsecond * static_cast<long double>(position.raOffsetMas)));
    const std::int64_t row = GuardedSub<std::int64_t>(
        orbit::FocusRow,
        RoundHalfEven(PixelsPerMilliarcsecond * static_cast<long double>(position.decOffsetMas)));
    return {NarrowToInt32(column), NarrowToInt32(row)};
}

double MeasuredVelocityChartTime(const MeasuredVelocity& velocity) {
    const long double days = EpochMjd(ModelEpochYear(velocity.epochYear)) - orbit::StartMJD;
    return static_cast<double>(days / DaysPerChartYear);
}
