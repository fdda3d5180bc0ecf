/*
 * Draws the velocity curve as segments from a moving pen, lays the measurement marks over it and
 * hands back the box each change touched. Start places the pen; after that a day is an Extend to
 * the current time followed by AdvanceOneDay. The pen and the recorded segments stay in 1 × pixels
 * and are scaled only when drawn, so the curve can be drawn again without marks or at another
 * scale. Clearing the chart empties the records of both segments and marks.
 */
#include "lesson/velocity_chart.h"

#include "lesson/drawing.h"
#include "lesson/measurement_marks.h"
#include "simulation/chart_scale.h"
#include "simulation/guarded_arithmetic.h"
#include "simulation/orbit_constants.h"
#include "simulation/orbit_model.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr std::int64_t OriginColumn = chart::OriginColumn;
constexpr std::int64_t OriginRow = chart::OriginRow;
constexpr long double PixelsPerYear = chart::PixelsPerYear;
constexpr long double PixelsPerMetrePerSecond = chart::PixelsPerMetrePerSecond;
// The first column outside the chart.
constexpr std::int32_t WrapColumn = chart::Width;
constexpr Colour CurveColour = Rgb(0, 0, 255);

} // namespace

std::int32_t ChartColumn(double chartTime) {
    return NarrowToInt32(GuardedAdd(
        OriginColumn, RoundHalfEven(PixelsPerYear * static_cast<long double>(chartTime))));
}

// Rows grow downwards, so a positive velocity lies above the origin row: 1,000,000 m/s gives 198 −
// 47 = 151.
std::int32_t ChartRow(double radialVelocity) {
    return NarrowToInt32(GuardedSub(
        OriginRow,
        RoundHalfEven(PixelsPerMetrePerSecond * static_cast<long double>(radialVelocity))));
}

// The members are set from picture_, since the parameter has been moved from by then. The size
// taken here is the 1 × size and stays so when SetScale brings a larger picture.
VelocityChart::VelocityChart(Image picture)
    : picture_(std::move(picture)), shown_(picture_), chartWidth_(picture_.Width()),
      chartHeight_(picture_.Height()) {}

void VelocityChart::Start(double radialVelocity) {
    penX_ = static_cast<std::int32_t>(OriginColumn);
    penY_ = ChartRow(radialVelocity);
    time_ = 0.0;
}

// Leaves the time as it is, so the first segment after Start ends in the pen's own column.
PixelBox VelocityChart::Extend(double radialVelocity, bool marks, long double currentMjd) {
    const std::int32_t x = ChartColumn(time_);
    const std::int32_t y = ChartRow(radialVelocity);
    // Kept before LineTo moves the pen, because the marks need the segment's both ends.
    const std::int32_t fromColumn = penX_;
    PixelBox changed = LineTo(x, y);
    if (marks)
        changed = Union(changed, DrawMarksAlong(fromColumn, x, currentMjd));
    if (x < WrapColumn)
        return changed;
    // The segment that reached the edge is wiped with the rest. Clear leaves the pen alone, so
    // Start has to bring it back to the left edge.
    Start(radialVelocity);
    return Clear();
}

void VelocityChart::AdvanceOneDay() {
    time_ = OneDayAfter(time_);
}

// RunTimeline adds up its chart time through this same function, so both round alike at each day
// and wrap on the same day.
double VelocityChart::OneDayAfter(double time) {
    return static_cast<double>(static_cast<long double>(time) + orbit::DayStep);
}

// The same test as in Extend. With 15 columns a year from column 36, column 500 is reached after
// about 30.9 years.
bool VelocityChart::WrapsAt(double time) {
    return ChartColumn(time) >= WrapColumn;
}

PixelBox VelocityChart::ShowReachedMarks(long double currentMjd) {
    marksDrawn_.clear();
    // With the record emptied, each reached mark counts as not yet drawn, so the column range
    // passed here leaves none of them out.
    return DrawMarksAlong(0, -1, currentMjd);
}

// Marks cover parts of the curve, so they are removed by laying down the bare picture and
// replaying the segments. Pen and time stay, and the curve can go on from there.
PixelBox VelocityChart::RemoveMarks() {
    DrawImage(shown_, 0, 0, picture_);
    for (const Segment& segment : curve_)
        DrawSegment(segment.x0, segment.y0, segment.x1, segment.y1);
    marksDrawn_.clear();
    return shown_.Box();
}

PixelBox VelocityChart::Clear() {
    time_ = 0.0;
    curve_.clear();
    marksDrawn_.clear();
    return DrawImage(shown_, 0, 0, picture_);
}

PixelBox VelocityChart::LineTo(std::int32_t x, std::int32_t y) {
    const PixelBox changed = DrawSegment(penX_, penY_, x, y);
    curve_.push_back({penX_, penY_, x, y});
    penX_ = x;
    penY_ = y;
    return changed;
}

PixelBox VelocityChart::DrawMarksAlong(std::int32_t fromColumn, std::int32_t toColumn,
                                       long double currentMjd) {
    const std::vector<MeasurementMark>& marks = ChartMeasurementMarks();
    marksDrawn_.resize(marks.size(), false);
    // A mark reaches an arm's length to either side of its centre, so a segment can cross one
    // centred outside its own columns.
    const std::int32_t left = std::min(fromColumn, toColumn) - MeasurementMarkArm;
    const std::int32_t right = std::max(fromColumn, toColumn) + MeasurementMarkArm;
    // Asked at every day step for every mark: the day once.
    const std::int64_t day = static_cast<std::int64_t>(std::floor(currentMjd));
    PixelBox changed{};
    for (std::size_t index = 0; index < marks.size(); ++index) {
        const MeasurementMark& mark = marks[index];
        if (day < mark.shownFromDay)
            continue;
        const bool passed = mark.x >= left && mark.x <= right;
        // A mark already drawn is drawn again only where the new segment may have painted over it;
        // a newly reached one is drawn wherever it lies.
        if (marksDrawn_[index] && !passed)
            continue;
        changed = Union(changed, DrawMark(index));
        marksDrawn_[index] = true;
    }
    return changed;
}

// The 1 × curve's pixels are the pen's top left pixels there; at a larger scale the pen
// is as wide as a line and centred on the 1 × pixel's place.
PixelBox VelocityChart::DrawSegment(std::int32_t x0, std::int32_t y0, std::int32_t x1,
                                    std::int32_t y1) {
    return DrawThickLine(shown_, scale_.PenStart(x0), scale_.PenStart(y0), scale_.PenStart(x1),
                         scale_.PenStart(y1), scale_.LineWidth(), CurveColour);
}

PixelBox VelocityChart::DrawMark(std::size_t index) {
    const MeasurementMark& mark = ChartMeasurementMarks()[index];
    return DrawMeasurementMark(shown_, mark.x, mark.y, ChartMeasurementColour, scale_);
}

bool VelocityChart::Fits(const DrawingScale& scale, const Image& picture) const {
    // Compared with the 1 × size, not with picture_, which may already be scaled.
    return picture.Width() == scale.Length(chartWidth_) &&
           picture.Height() == scale.Length(chartHeight_);
}

// The curve as drawn since the chart was last cleared, the marks over it.
PixelBox VelocityChart::SetScale(const DrawingScale& scale, Image picture) {
    // Set before the redrawing, since DrawSegment and DrawMark place their pixels by scale_.
    scale_ = scale;
    picture_ = std::move(picture);
    shown_ = picture_;
    for (const Segment& segment : curve_)
        DrawSegment(segment.x0, segment.y0, segment.x1, segment.y1);
    for (std::size_t index = 0; index < marksDrawn_.size(); ++index)
        if (marksDrawn_[index])
            DrawMark(index);
    return shown_.Box();
}
