#pragma once

// The radial-velocity chart: one blue segment per day step on the chart's paint box,
// over the chart picture. The curve lives only on screen; a repaint of the area erases
// it.

#include <cstdint>

class PaintBox;
struct DisplayState;
struct ModelState;

// Chart column of a chart time in years: 36 + [15 × time].
std::int32_t ChartColumn(double chartTime);

// Chart row of a radial velocity in m/s: 198 − [4.7 × 10⁻⁵ × velocity].
std::int32_t ChartRow(double radialVelocity);

class VelocityChart {
  public:
    VelocityChart(ModelState& model, DisplayState& display, PaintBox& paintBox);

    // Computes the velocity at periapsis and moves the pen to the chart's left edge.
    void Start();

    // Draws the next segment; at column 500 or beyond, wraps to the left edge and
    // erases the curve.
    void Extend();

  private:
    void MovePenToLeftEdge();

    ModelState& model_;
    DisplayState& display_;
    PaintBox& paintBox_;
};
