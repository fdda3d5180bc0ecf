#include "display/velocity_chart.h"

#include "display/chart_scale.h"
#include "platform/canvas.h"
#include "platform/colour_value.h"
#include "platform/guarded_arithmetic.h"
#include "simulation/orbit_model.h"
#include "simulation/simulation_state.h"
#include "window/Unit1.h"

namespace {

constexpr std::int64_t OriginColumn = chart::OriginColumn;
constexpr std::int64_t OriginRow = chart::OriginRow;
constexpr long double PixelsPerYear = chart::PixelsPerYear;
constexpr long double PixelsPerMetrePerSecond = chart::PixelsPerMetrePerSecond;
// The first column outside the chart.
constexpr std::int32_t WrapColumn = chart::Width;

Canvas& ChartCanvas() {
    return Form1->PaintBox2->GetCanvas();
}

void MovePenToLeftEdge() {
    ChartCanvas().MoveTo(static_cast<std::int32_t>(OriginColumn), ChartRow(RadialVelocity));
}

} // namespace

std::int32_t ChartColumn(double chartTime) {
    return NarrowToInt32(GuardedAdd(
        OriginColumn, RoundHalfEven(PixelsPerYear * static_cast<long double>(chartTime))));
}

std::int32_t ChartRow(double radialVelocity) {
    return NarrowToInt32(GuardedSub(
        OriginRow,
        RoundHalfEven(PixelsPerMetrePerSecond * static_cast<long double>(radialVelocity))));
}

void StartChart() {
    RadialVelocity = RadialVelocityAt(0.0L, PeriapsisArgument);
    MovePenToLeftEdge();
}

void ExtendChart() {
    const std::int32_t x = ChartColumn(ChartTime);
    ChartCanvas().SetPenColour(clBlue);
    const std::int32_t y = ChartRow(RadialVelocity);
    ChartCanvas().LineTo(x, y);
    if (x < WrapColumn)
        return;
    ChartTime = 0.0;
    MovePenToLeftEdge();
    Form1->PaintBox2->Refresh();
}
