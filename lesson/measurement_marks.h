#pragma once

// The measurements in the views: a small cross on each measured position in the sky
// view and on each measured radial velocity in the chart, shown once the simulated date
// has reached the measurement's epoch. The data are those of Gillessen et al. 2017,
// ApJ 837, 30, Table 5 (measurements/built_in_measurements.h).

#include "lesson/image.h"
#include "simulation/drawing_scale.h"

#include <cstdint>
#include <vector>

// A cross a class can read on a projector: nine pixels each way, four from the centre in
// every direction, drawn with lines two pixels wide (the centre's row and the one below,
// its column and the one to the right).
inline constexpr std::int32_t MeasurementMarkArm = 4;
inline constexpr std::int32_t MeasurementMarkLineWidth = 2;

// The marks' colour in the sky view for an inversion count: on the dark sky (odd
// counts) magenta, on the light sky green; never the colour of the orbit, the star or
// the trace in either look.
Colour SkyMeasurementColour(std::int32_t invertCount);

// The marks' colour in the chart, which is never inverted.
inline constexpr Colour ChartMeasurementColour = Rgb(255, 0, 0); // red

// Draws one cross centred on (x, y); returns the box it touched.
PixelBox DrawMeasurementMark(Image& target, std::int32_t x, std::int32_t y, Colour colour);
// The cross on the 1 × pixel (x, y) in a view drawn at `scale`: its arms and lines cover
// the pixels that those of the 1 × cross cover there.
PixelBox DrawMeasurementMark(Image& target, std::int32_t x, std::int32_t y, Colour colour,
                             const DrawingScale& scale);

// A measurement's place in a view and the day (whole MJD) from which it is shown.
struct MeasurementMark {
    std::int64_t shownFromDay;
    std::int32_t x;
    std::int32_t y;
};

// The sky view's marks, one per measured position, in the table's order.
const std::vector<MeasurementMark>& SkyMeasurementMarks();

// The chart's marks, one per measured radial velocity, in the table's order.
const std::vector<MeasurementMark>& ChartMeasurementMarks();

// Whether the simulated date `currentMjd` has reached the mark's day.
bool MarkShown(const MeasurementMark& mark, long double currentMjd);
