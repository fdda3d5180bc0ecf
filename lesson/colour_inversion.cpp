/*
 * Steps the inversion count and sets the star and trace colours in the display state to match its
 * parity.
 */
#include "lesson/colour_inversion.h"

#include "lesson/display_state.h"
#include "simulation/guarded_arithmetic.h"

StarColours ColoursForInvertCount(std::int32_t invertCount) {
    const bool odd = invertCount % 2 != 0;
    constexpr StarColours LightOnDark{Rgb(255, 255, 0), Rgb(0, 255, 255)}; // yellow, aqua
    constexpr StarColours DarkOnLight{Rgb(0, 0, 255), Rgb(255, 0, 0)};     // blue, red
    return odd ? LightOnDark : DarkOnLight;
}

void CountInversion(DisplayState& state) {
    // Counted before the colours are chosen: from 0 the count becomes 1, giving yellow and aqua.
    state.invertCount = GuardedAdd(state.invertCount, 1);
    const StarColours colours = ColoursForInvertCount(state.invertCount);
    state.starColour = colours.star;
    state.traceColour = colours.trace;
}
