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

PixelBox DrawMeasurementMark(Image& target, std::int32_t x, std::int32_t y, Colour colour) {
    PixelBox drawn{};
    for (std::int32_t offset = 0; offset < MeasurementMarkLineWidth; ++offset) {
        drawn = Union(drawn, DrawLine(target, x - MeasurementMarkArm, y + offset,
                                      x + MeasurementMarkArm + 1, y + offset, colour));
        drawn = Union(drawn, DrawLine(target, x + offset, y - MeasurementMarkArm, x + offset,
                                      y + MeasurementMarkArm + 1, colour));
    }
    return drawn;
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
    return static_cast<std::int64_t>(std::floor(currentMjd)) >= mark.shownFromDay;
}
