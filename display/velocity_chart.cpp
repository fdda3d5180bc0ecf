/*
 * Draws the velocity curve straight onto the paint box, with the canvas pen remembering where the
 * last segment ended. Start places the pen and must come before the first Extend, which draws to
 * the current time and velocity and wraps at the right edge. As the curve can run over measurement
 * crosses, marksDrawn_ records which are present, and those just crossed are drawn again.
 */
#include "display/velocity_chart.h"

#include "display/display_state.h"
#include "display/measurement_marks.h"
#include "display/user_choices.h"
#include "platform/canvas.h"
#include "platform/paint_box.h"
#include "simulation/chart_scale.h"
#include "simulation/guarded_arithmetic.h"
#include "simulation/model_state.h"
#include "simulation/orbit_model.h"

#include <QColor>
#include <algorithm>

namespace {

constexpr std::int64_t OriginColumn = chart::OriginColumn;
constexpr std::int64_t OriginRow = chart::OriginRow;
constexpr long double PixelsPerYear = chart::PixelsPerYear;
constexpr long double PixelsPerMetrePerSecond = chart::PixelsPerMetrePerSecond;
// The first column outside the chart.
constexpr std::int32_t WrapColumn = chart::Width;

} // namespace

// Halves round to the even number: 0.5 years is 7.5 pixels, rounded to 8, column 44; 1.5 years is
// 22.5, rounded to 22, column 58.
std::int32_t ChartColumn(double chartTime) {
    return NarrowToInt32(GuardedAdd(
        OriginColumn, RoundHalfEven(PixelsPerYear * static_cast<long double>(chartTime))));
}

// Rows count downwards, so the offset is subtracted: -1,000,000 m/s gives -47 and row 245.
std::int32_t ChartRow(double radialVelocity) {
    return NarrowToInt32(GuardedSub(
        OriginRow,
        RoundHalfEven(PixelsPerMetrePerSecond * static_cast<long double>(radialVelocity))));
}

VelocityChart::VelocityChart(ModelState& model, DisplayState& display, const UserChoices& choices,
                             PaintBox& paintBox)
    : model_(model), display_(display), choices_(choices), paintBox_(paintBox) {}

void VelocityChart::Start() {
    // Must be stored first, as MovePenToLeftEdge takes the pen's row from it.
    model_.radialVelocity = RadialVelocityAt(0.0L, model_.periapsisArgument);
    MovePenToLeftEdge();
}

void VelocityChart::Extend() {
    Canvas& canvas = paintBox_.GetCanvas();
    const std::int32_t x = ChartColumn(display_.chartTime);
    canvas.SetPenColour(qRgb(0, 0, 255));
    const std::int32_t y = ChartRow(model_.radialVelocity);
    // Read before LineTo moves the pen, as it is the segment's starting column.
    const std::int32_t fromColumn = canvas.PenPosition().x();
    canvas.LineTo(x, y);
    if (choices_.MeasurementsShown())
        DrawMarksAlong(fromColumn, x);
    // Column 499 is still inside; a chart time of 31 years gives 501 and wraps.
    if (x < WrapColumn)
        return;
    display_.chartTime = 0.0;
    MovePenToLeftEdge();
    paintBox_.Refresh();
    // The refresh erased the crosses with the curve, so the next segment has to draw all reached
    // marks again.
    marksDrawn_.clear();
}

void VelocityChart::ShowReachedMeasurements() {
    marksDrawn_.clear();
    // With the flags just cleared, every reached mark is drawn whatever range is passed.
    if (choices_.MeasurementsShown())
        DrawMarksAlong(0, -1);
}

void VelocityChart::DrawMarksAlong(std::int32_t fromColumn, std::int32_t toColumn) {
    const std::vector<MeasurementMark>& marks = ChartMeasurementMarks();
    marksDrawn_.resize(marks.size(), false);
    // Widened by the arm's length, since the curve can cut a cross whose centre lies outside the
    // segment.
    const std::int32_t left = std::min(fromColumn, toColumn) - MeasurementMarkArm;
    const std::int32_t right = std::max(fromColumn, toColumn) + MeasurementMarkArm;
    for (std::size_t index = 0; index < marks.size(); ++index) {
        const MeasurementMark& mark = marks[index];
        if (!MarkShown(mark, model_.currentMjd))
            continue;
        const bool passed = mark.x >= left && mark.x <= right;
        if (marksDrawn_[index] && !passed)
            continue;
        DrawMeasurementMark(paintBox_.GetCanvas(), mark.x, mark.y, ChartMeasurementColour);
        marksDrawn_[index] = true;
    }
}

void VelocityChart::MovePenToLeftEdge() {
    paintBox_.GetCanvas().MoveTo(static_cast<std::int32_t>(OriginColumn),
                                 ChartRow(model_.radialVelocity));
}
