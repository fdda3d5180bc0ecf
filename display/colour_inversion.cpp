/*
 * Advances the inversion count in the shared state, then stores the two colours its new parity
 * selects.
 */
#include "display/colour_inversion.h"

#include "platform/guarded_arithmetic.h"
#include "simulation/simulation_state.h"

StarColours ColoursForInvertCount(std::int32_t invertCount) {
    // A negative odd count leaves the remainder -1, hence the test against 0.
    const bool odd = invertCount % 2 != 0;
    return odd ? StarColours{clYellow, clAqua} : StarColours{clBlue, clRed};
}

void CountInversion(SimulationState& state) {
    state.invertCount = GuardedAdd(state.invertCount, 1);
    const StarColours colours = ColoursForInvertCount(state.invertCount);
    state.starColour = colours.star;
    state.traceColour = colours.trace;
}
