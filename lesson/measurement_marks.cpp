/*
 * Turns the built-in measurements into pixel places with a first day each, and draws the crosses
 * that mark them. Each view's list is built when first asked for and then kept unchanged. Drawing
 * doesn't look at the date, so a caller has to ask MarkShown first.
 */
#include "lesson/measurement_marks.h"

#include "lesson/drawing.h"
#include "lesson/velocity_chart.h"
#include "measurements/built_in_measurements.h"
#include "simulation/measurement_dates.h"
#include "simulation/measurement_places.h"

#include <cmath>

namespace {

constexpr Colour Magenta = Rgb(255, 0, 255);
constexpr Colour Green = Rgb(0, 0x90, 0);

std::vector<MeasurementMark> ReadSkyMarks() {
    std::vector<MeasurementMark> marks;
    for (const MeasuredPosition& position : BuiltInMeasurements().positions) {
        const SkyPixel pixel = MeasuredPositionPixel(position);
        marks.push_back({EpochDay(position.epochYear), pixel.x, pixel.y});
    }
    return marks;
}

std::vector<MeasurementMark> ReadChartMarks() {
    std::vector<MeasurementMark> marks;
    // The factor 1000 turns kilometres per second into metres per second for ChartRow: 1.5 becomes
    // 1500.
    for (const MeasuredVelocity& velocity : BuiltInMeasurements().velocities)
        marks.push_back({EpochDay(velocity.epochYear),
                         ChartColumn(MeasuredVelocityChartTime(velocity)),
                         ChartRow(velocity.velocityKmS * 1000.0)});
    return marks;
}

} // namespace

Colour SkyMeasurementColour(std::int32_t invertCount) {
    return invertCount % 2 != 0 ? Magenta : Green;
}

// Goes through the scaled version at scale 1, so both share one rule for the cross's shape.
PixelBox DrawMeasurementMark(Image& target, std::int32_t x, std::int32_t y, Colour colour) {
    return DrawMeasurementMark(target, x, y, colour, DrawingScale(1.0));
}

PixelBox DrawMeasurementMark(Image& target, std::int32_t x, std::int32_t y, Colour colour,
                             const DrawingScale& scale) {
    // The bar along the row: nine pixels long, MeasurementMarkLineWidth rows deep from the
    // centre's row; the bar along the column likewise from the centre's column.
    const int armStart = scale.Start(x - MeasurementMarkArm);
    // At scale 1 a cross at x = 100 covers columns 96 to 104, nine in all, so the exclusive right
    // edge is 105.
    const int armEnd = scale.End(x + MeasurementMarkArm);
    const int barTop = scale.LineStart(y, MeasurementMarkLineWidth);
    const int barLeft = scale.LineStart(x, MeasurementMarkLineWidth);
    const int width = scale.LineWidth(MeasurementMarkLineWidth);
    const PixelBox across{armStart, barTop, armEnd, barTop + width};
    const PixelBox down{barLeft, scale.Start(y - MeasurementMarkArm), barLeft + width,
                        scale.End(y + MeasurementMarkArm)};
    // The bars overlap at the centre, which does no harm as both have the same colour. The union
    // is one box around the whole cross.
    return Union(FillBox(target, across, colour), FillBox(target, down, colour));
}

// The list lives until the program ends, so callers may keep the reference.
const std::vector<MeasurementMark>& SkyMeasurementMarks() {
    static const std::vector<MeasurementMark> marks = ReadSkyMarks();
    return marks;
}

const std::vector<MeasurementMark>& ChartMeasurementMarks() {
    static const std::vector<MeasurementMark> marks = ReadChartMarks();
    return marks;
}

// The date is cut down to its whole day first: 57000.9 counts as 57000, which shows a mark of day
// 57000 but not yet one of 57001.
bool MarkShown(const MeasurementMark& mark, long double currentMjd) {
    return static_cast<std::int64_t>(std::floor(currentMjd)) >= mark.shownFromDay;
}
