#include "simulation/pacing_delay.h"

#include "simulation/guarded_arithmetic.h"

#include <cmath>

namespace {

// Read through a volatile on every iteration, and the result stored to one, so the
// optimiser can neither fold the computation nor drop the loop.
volatile long double DelayArgument = 0.12382254572549457122L;
volatile double DelaySink = 0.0;

} // namespace

std::int32_t PacingCount(std::int32_t position) {
    return GuardedMul<std::int32_t>(GuardedSub<std::int32_t>(100, position), 10000);
}

void BusyDelay(std::int32_t count) {
    if (count < 1)
        return;
    for (std::int32_t i = 0; i < count; ++i) {
        long double y = sinl(DelayArgument);
        y = fabsl(y);
        y = sqrtl(y);
        y = y * y;
        DelaySink = static_cast<double>(y);
    }
}
