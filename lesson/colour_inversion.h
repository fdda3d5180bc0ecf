#pragma once

// The invert button counts the inversions; the star and trace colours follow the count's
// parity, not the colours in use: light drawings on a dark sky take a yellow star and an
// aqua trace, dark drawings on a light sky a blue star and a red trace.

#include "lesson/image.h"

#include <cstdint>

struct DisplayState;

struct StarColours {
    Colour star;
    Colour trace;
};

StarColours ColoursForInvertCount(std::int32_t invertCount);

// Counts one more inversion and sets the colours for the new count.
void CountInversion(DisplayState& state);
