#include "display/velocity_chart.h"

#include "display/chart_scale.h"
#include "platform/canvas.h"
#include "platform/colour_value.h"
#include "platform/guarded_arithmetic.h"
#include "platform/paint_box.h"
#include "simulation/orbit_model.h"
#include "simulation/simulation_state.h"

namespace {

constexpr std::int64_t OriginColumn = chart::OriginColumn;
constexpr std::int64_t OriginRow = chart::OriginRow;
constexpr long double PixelsPerYear = chart::PixelsPerYear;
constexpr long double PixelsPerMetrePerSecond = chart::PixelsPerMetrePerSecond;
// The first column outside the chart.
constexpr std::int32_t WrapColumn = chart::Width;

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

VelocityChart::VelocityChart(SimulationState& state, PaintBox& paintBox)
    : state_(state), paintBox_(paintBox) {}

void VelocityChart::Start() {
    state_.radialVelocity = RadialVelocityAt(0.0L, state_.periapsisArgument);
    MovePenToLeftEdge();
}

void VelocityChart::Extend() {
    Canvas& canvas = paintBox_.GetCanvas();
    const std::int32_t x = ChartColumn(state_.chartTime);
    canvas.SetPenColour(clBlue);
    const std::int32_t y = ChartRow(state_.radialVelocity);
    canvas.LineTo(x, y);
    if (x < WrapColumn)
        return;
    state_.chartTime = 0.0;
    MovePenToLeftEdge();
    paintBox_.Refresh();
}

void VelocityChart::MovePenToLeftEdge() {
    paintBox_.GetCanvas().MoveTo(static_cast<std::int32_t>(OriginColumn),
                                 ChartRow(state_.radialVelocity));
}
