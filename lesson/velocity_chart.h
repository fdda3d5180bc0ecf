#pragma once

// The radial-velocity chart: the chart picture with the velocity curve drawn over it,
// one blue segment per day step, and the measurement marks. The chart keeps what it has
// drawn until the lesson clears it: at its right edge the curve wraps to the left edge
// on a clean picture, and "Neu" clears it as well. It draws at a scale: the picture
// handed to it at that scale, the curve and the marks drawn there from their 1 × pixels.

#include "lesson/image.h"
#include "simulation/drawing_scale.h"

#include <cstdint>
#include <vector>

// Chart column of a chart time in years: 36 + [15 × time].
std::int32_t ChartColumn(double chartTime);

// Chart row of a radial velocity in m/s: 198 − [4.7 × 10⁻⁵ × velocity].
std::int32_t ChartRow(double radialVelocity);

class VelocityChart {
  public:
    explicit VelocityChart(Image picture);

    // What the chart shows now.
    const Image& Shown() const { return shown_; }

    // Years since the chart's left edge, where the curve's next segment ends.
    double Time() const { return time_; }

    // Moves the pen to the chart's left edge at the row of `radialVelocity`, its time 0.
    void Start(double radialVelocity);

    // Draws the segment to the column of the chart's time and the row of `radialVelocity`.
    // With `marks`, the marks of the measurements reached by `currentMjd` are drawn as
    // well, over the curve where it passes them. Returns the box that changed; at column
    // 500 or beyond the curve wraps to the left edge of a clean chart.
    PixelBox Extend(double radialVelocity, bool marks, long double currentMjd);

    // The chart's time one day step later.
    void AdvanceOneDay();
    static double OneDayAfter(double time);
    // Whether a segment ending at `time` reaches the right edge, so that the curve wraps.
    static bool WrapsAt(double time);

    // Draws the mark of every measured velocity reached by `currentMjd`.
    PixelBox ShowReachedMarks(long double currentMjd);

    // The curve without any mark, as drawn since the chart was last cleared.
    PixelBox RemoveMarks();

    // The bare chart picture, its time back at the left edge (the pen stays where it was
    // until the next start).
    PixelBox Clear();

    // Whether `picture` has the size of the 1 × chart picture at `scale`.
    bool Fits(const DrawingScale& scale, const Image& picture) const;
    // Takes `picture`, drawn at `scale` and of the size Fits asks, in place of the
    // current one, and draws on it the curve and the marks the chart shows; returns the
    // box that changed.
    PixelBox SetScale(const DrawingScale& scale, Image picture);
    const DrawingScale& Scale() const { return scale_; }

  private:
    PixelBox LineTo(std::int32_t x, std::int32_t y);
    PixelBox DrawSegment(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1);
    PixelBox DrawMark(std::size_t index);
    PixelBox DrawMarksAlong(std::int32_t fromColumn, std::int32_t toColumn, long double currentMjd);

    Image picture_;
    Image shown_;
    double time_ = 0.0;
    std::int32_t penX_ = 0;
    std::int32_t penY_ = 0;
    struct Segment {
        std::int32_t x0, y0, x1, y1;
    };
    // The curve's segments since the chart was last cleared, so that it can be drawn
    // again without its marks.
    std::vector<Segment> curve_;
    // Which measurement marks are on the chart since it was last cleared.
    std::vector<bool> marksDrawn_;
    DrawingScale scale_{1.0};
    // The 1 × chart picture's size.
    int chartWidth_;
    int chartHeight_;
};
