#pragma once

// What the user has chosen with the window's radio buttons, check boxes and speed bar.
// The controls alone hold these choices: every reader asks afresh through this
// interface, so a choice changed during a run counts from the next question on.

#include <cstdint>

enum class OrbitView {
    Hidden,          // the plain sky
    Shown,           // the sky with the orbit
    WithCoordinates, // the sky with the orbit and a coordinate system in arcseconds
};

class UserChoices {
  public:
    virtual bool OrbitViewChosen(OrbitView view) const = 0;
    virtual bool PrecessionOn() const = 0;
    virtual std::int32_t SpeedBarPosition() const = 0;
    // Whether the measured positions and velocities are shown in the sky and the chart.
    virtual bool MeasurementsShown() const = 0;

  protected:
    ~UserChoices() = default;
};
