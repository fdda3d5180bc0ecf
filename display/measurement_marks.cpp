/*
 * Turns the built-in measurements into marks, each a day and a pixel, and draws them as crosses.
 * The sky and the chart have separate lists, built on first request and kept from then on. A mark
 * carries the day it appears, so the same list serves every date through MarkShown.
 */
#include "display/measurement_marks.h"

#include "display/velocity_chart.h"
#include "measurements/built_in_measurements.h"
#include "platform/canvas.h"
#include "simulation/measurement_dates.h"
#include "simulation/measurement_places.h"

#include <cmath>

namespace {

constexpr QRgb Magenta = qRgb(255, 0, 255);
constexpr QRgb Green = qRgb(0, 0x90, 0);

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
    // The table holds km/s and ChartRow takes m/s: 4000 km/s becomes 4,000,000 m/s, 188 pixels
    // above the zero row.
    for (const MeasuredVelocity& velocity : BuiltInMeasurements().velocities)
        marks.push_back({EpochDay(velocity.epochYear),
                         ChartColumn(MeasuredVelocityChartTime(velocity)),
                         ChartRow(velocity.velocityKmS * 1000.0)});
    return marks;
}

} // namespace

QRgb SkyMeasurementColour(std::int32_t invertCount) {
    return invertCount % 2 != 0 ? Magenta : Green;
}

// Pen position and colour are put back afterwards, because VelocityChart::Extend draws its next
// segment from wherever the pen stands.
void DrawMeasurementMark(Canvas& canvas, std::int32_t x, std::int32_t y, QRgb colour) {
    const QPoint penPosition = canvas.PenPosition();
    const QRgb penColour = canvas.PenColour();
    canvas.SetPenColour(colour);
    canvas.MoveTo(x - MeasurementMarkArm, y);
    canvas.LineTo(x + MeasurementMarkArm + 1, y);
    canvas.MoveTo(x, y - MeasurementMarkArm);
    canvas.LineTo(x, y + MeasurementMarkArm + 1);
    canvas.SetPenColour(penColour);
    canvas.MoveTo(penPosition.x(), penPosition.y());
}

const std::vector<MeasurementMark>& SkyMeasurementMarks() {
    static const std::vector<MeasurementMark> marks = ReadSkyMarks();
    return marks;
}

const std::vector<MeasurementMark>& ChartMeasurementMarks() {
    static const std::vector<MeasurementMark> marks = ReadChartMarks();
    return marks;
}

bool MarkShown(const MeasurementMark& mark, long double currentMjd) {
    // The fraction of the day is dropped: a mark for day 52000 is hidden at 51999.9 and shown from
    // 52000.0 on.
    return static_cast<std::int64_t>(std::floor(currentMjd)) >= mark.shownFromDay;
}
