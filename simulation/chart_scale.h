#pragma once

// The scales of the radial-velocity chart, shared by the curve drawn at run time and
// the chart picture drawn by the picture generator, so that the curve lands on the
// picture's axes and grid. Plain constants, no Qt.

namespace chart {

constexpr int Width = 500;
constexpr int Height = 306;
constexpr int OriginColumn = 36; // time 0: the vertical axis
constexpr int OriginRow = 198;   // velocity 0: the time axis
constexpr int PixelsPerYear = 15;
constexpr int PixelsPer1000KmPerSecond = 47;
// 47 pixels per 1000 km/s, held as the product the curve's rows are computed with.
constexpr long double PixelsPerMetrePerSecond = 4.7e-5L;

} // namespace chart
