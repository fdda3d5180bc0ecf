#include "simulation/pacing_speed.h"

#include "simulation/pacing_delay.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Fewer iterations than this are too short to time one iteration by.
constexpr std::int32_t ShortestTimedPacing = 1000;
// A gap this long between two pacings is no day step's work but a pause, a dialog, a
// command between two steps or the time between two runs. A day step's own work takes
// well under a millisecond at the designed size, a few in full screen on a large screen.
constexpr double LongestStepWork = 0.05;

} // namespace

void PacingMeter::Measurements::Add(double value) {
    values_[next_] = value;
    next_ = (next_ + 1) % Kept;
    count_ = std::min(count_ + 1, Kept);
}

std::optional<double> PacingMeter::Measurements::Mean() const {
    if (count_ == 0)
        return std::nullopt;
    double sum = 0.0;
    for (std::size_t index = 0; index < count_; ++index)
        sum += values_[index];
    return sum / static_cast<double>(count_);
}

PacingMeter::PacingMeter(Clock clock, Delay delay, PacingKind kind)
    : clock_(std::move(clock)), delay_(std::move(delay)), kind_(kind) {}

void PacingMeter::Calibrate(std::int32_t iterations, int rounds) {
    std::optional<double> quickest;
    for (int round = 0; round < rounds; ++round) {
        const double start = clock_();
        delay_(iterations);
        const double seconds = clock_() - start;
        quickest = std::min(quickest.value_or(seconds), seconds);
    }
    if (quickest)
        RecordPacing(iterations, *quickest);
}

void PacingMeter::Pace(std::int32_t position) {
    const std::int32_t count = PacingCount(position);
    const double start = clock_();
    if (lastPacingEnd_)
        RecordStepWork(start - *lastPacingEnd_);
    delay_(count);
    const double end = clock_();
    RecordPacing(count, end - start);
    lastPacingEnd_ = end;
}

void PacingMeter::RecordPacing(std::int32_t count, double seconds) {
    if (count >= ShortestTimedPacing && seconds > 0.0)
        iterations_.Add(seconds / count);
}

void PacingMeter::RecordStepWork(double seconds) {
    if (seconds >= 0.0 && seconds <= LongestStepWork)
        stepWork_.Add(seconds);
}

std::optional<double> PacingMeter::DaysPerSecond(std::int32_t position) const {
    const std::int32_t count = PacingCount(position);
    const std::optional<double> iteration = IterationSeconds();
    if (count > 0 && !iteration)
        return std::nullopt;
    const double pacing = count > 0 ? count * *iteration : 0.0;
    const std::optional<double> work = StepWorkSeconds();
    const double step = kind_ == PacingKind::Computed ? pacing + work.value_or(0.0)
                                                      : std::max(pacing, work.value_or(0.0));
    if (step <= 0.0)
        return std::nullopt;
    return 1.0 / step;
}

double RoundedDaysPerSecond(double daysPerSecond) {
    if (daysPerSecond < 99.95)
        return std::round(daysPerSecond * 10.0) / 10.0;
    const double unit = std::pow(10.0, std::floor(std::log10(daysPerSecond)) - 2.0);
    return std::round(daysPerSecond / unit) * unit;
}
