#pragma once

// What the views keep between day steps besides the model: the star's and the trace's
// colours, which follow how often the sky pictures have been inverted, and the time on
// the velocity chart, which wraps at its right edge independently of the date.

#include "lesson/image.h"

#include <cstdint>

struct DisplayState {
    Colour starColour = Rgb(0, 0, 255);  // blue
    Colour traceColour = Rgb(255, 0, 0); // red
    // How often the sky pictures have been inverted; its parity sets the colours.
    std::int32_t invertCount = 0;
    // Years since the chart's left edge.
    double chartTime = 0.0;
};
