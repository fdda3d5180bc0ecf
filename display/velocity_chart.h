#pragma once

// The radial-velocity chart: one blue segment per day step on the chart's paint box,
// over the chart picture. The curve lives only on screen; a repaint of the area erases
// it.

#include <cstdint>
#include <vector>

class PaintBox;
struct DisplayState;
struct ModelState;
class UserChoices;

// Chart column of a chart time in years: 36 + [15 × time].
std::int32_t ChartColumn(double chartTime);

// Chart row of a radial velocity in m/s: 198 − [4.7 × 10⁻⁵ × velocity].
std::int32_t ChartRow(double radialVelocity);

class VelocityChart {
  public:
    VelocityChart(ModelState& model, DisplayState& display, const UserChoices& choices,
                  PaintBox& paintBox);

    // Computes the velocity at periapsis and moves the pen to the chart's left edge.
    void Start();

    // Draws the next segment; at column 500 or beyond, wraps to the left edge and
    // erases the curve. With the measurements shown, the marks of those the date has
    // reached are drawn as well, over the curve where it passes them.
    void Extend();

    // With the measurements shown, draws the mark of every measured velocity whose epoch
    // the date has reached; the chart must be on screen.
    void ShowReachedMeasurements();

  private:
    void MovePenToLeftEdge();
    // Draws the reached marks not yet on the chart and those within the columns from
    // `fromColumn` to `toColumn`, which the curve has just passed.
    void DrawMarksAlong(std::int32_t fromColumn, std::int32_t toColumn);

    ModelState& model_;
    DisplayState& display_;
    const UserChoices& choices_;
    PaintBox& paintBox_;
    // Which measurement marks are on the chart since it was last erased.
    std::vector<bool> marksDrawn_;
};
