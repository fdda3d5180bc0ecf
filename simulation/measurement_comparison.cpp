#include "simulation/measurement_comparison.h"

#include "simulation/ephemeris.h"
#include "simulation/measurement_dates.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// The day steps of the first revolution, each with the whole MJD day of its shown date.
struct ModelDay {
    std::int64_t day;
    EphemerisRow row;
};

std::vector<ModelDay> FirstRevolution() {
    std::vector<ModelDay> days;
    ForEachEphemerisRow({.revolutions = 1, .precession = false}, [&days](const EphemerisRow& row) {
        const CivilDate& date = row.date;
        const double noon = CivilDateToNoonMJD(date.day, date.month, date.year);
        days.push_back({static_cast<std::int64_t>(std::floor(noon)), row});
    });
    return days;
}

// The day step whose shown date is the epoch's day; outside the revolution, the first or
// the last. The shown dates run day by day.
const EphemerisRow& NearestDay(const std::vector<ModelDay>& days, double epochYear) {
    const std::int64_t day = EpochDay(ModelEpochYear(epochYear));
    const auto found = std::lower_bound(
        days.begin(), days.end(), day,
        [](const ModelDay& modelDay, std::int64_t value) { return modelDay.day < value; });
    return found == days.end() ? days.back().row : found->row;
}

PositionComparison Compare(const MeasuredPosition& measured, const EphemerisRow& model) {
    // The sky view's u runs to the West and v to the North; right ascension is counted
    // to the East.
    const double ra = static_cast<double>(-model.offset.u * 1000.0L);
    const double dec = static_cast<double>(model.offset.v * 1000.0L);
    return {&measured, model.date, ra, dec,
            std::hypot(measured.raOffsetMas - ra, measured.decOffsetMas - dec)};
}

VelocityComparison Compare(const MeasuredVelocity& measured, const EphemerisRow& model) {
    const double velocity = model.radialVelocity / 1000.0;
    return {&measured, model.date, velocity, measured.velocityKmS - velocity};
}

template <typename Comparison, typename Difference>
double RootMeanSquare(const std::vector<Comparison>& comparisons, Difference difference) {
    if (comparisons.empty())
        return 0.0;
    double sum = 0.0;
    for (const Comparison& comparison : comparisons)
        sum += difference(comparison) * difference(comparison);
    return std::sqrt(sum / static_cast<double>(comparisons.size()));
}

} // namespace

MeasurementComparison CompareWithModel(const Measurements& measurements) {
    const std::vector<ModelDay> days = FirstRevolution();
    MeasurementComparison result;
    for (const MeasuredPosition& position : measurements.positions)
        result.positions.push_back(Compare(position, NearestDay(days, position.epochYear)));
    for (const MeasuredVelocity& velocity : measurements.velocities)
        result.velocities.push_back(Compare(velocity, NearestDay(days, velocity.epochYear)));
    result.positionRmsMas = RootMeanSquare(
        result.positions, [](const PositionComparison& c) { return c.differenceMas; });
    result.velocityRmsKmS = RootMeanSquare(
        result.velocities, [](const VelocityComparison& c) { return c.differenceKmS; });
    return result;
}
