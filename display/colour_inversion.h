#pragma once

// "Farbe invertieren" counts the inversions; the star and trace colours follow the
// count's parity, not the colours in use: light drawings on a dark sky take a yellow
// star and an aqua trace, dark drawings on a light sky a blue star and a red trace.

#include "platform/colour_value.h"

#include <cstdint>

struct SimulationState;

struct StarColours {
    ColourValue star;
    ColourValue trace;
};

StarColours ColoursForInvertCount(std::int32_t invertCount);

// Counts one more inversion and sets the colours for the new count.
void CountInversion(SimulationState& state);
