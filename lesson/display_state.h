#pragma once

// What the sky view keeps between day steps besides the model: the star's and the
// trace's colours, which follow how often the sky pictures have been inverted.

#include "lesson/image.h"

#include <cstdint>

struct DisplayState {
    Colour starColour = Rgb(0, 0, 255);  // blue
    Colour traceColour = Rgb(255, 0, 0); // red
    // How often the sky pictures have been inverted; its parity sets the colours.
    std::int32_t invertCount = 0;
};
