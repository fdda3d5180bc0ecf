#pragma once

// The Kepler model: one day's advance of the true anomaly, the star's pixel in the
// 500 × 700 sky view and its radial velocity. Pure functions of their arguments.

#include "simulation/sky_pixel.h"

#include <cstdint>

// √(1 − e²), which a revolution run takes once at its start.
long double OrbitRootFactor();

// Increase of the true anomaly θ over one day step (one explicit Euler step of the
// Kepler rate). s is OrbitRootFactor().
long double AnomalyStep(long double theta, long double s);

// The star's offset from the black hole on the sky, in arcseconds: u along the sky
// view's rightward direction, v along its upward direction.
struct SkyOffset {
    long double u;
    long double v;
};

// The star's offset for true anomaly θ and argument of periapsis ω.
SkyOffset SkyOffsetAt(long double theta, long double omega);

// The orbit's orientation on the sky for one argument of periapsis ω, its sine and
// cosine taken once: a path of many points at one ω costs half the trigonometry.
// At(θ) is SkyOffsetAt(θ, ω) to the last bit.
class SkyProjection {
  public:
    explicit SkyProjection(long double omega);
    SkyOffset At(long double theta) const;

  private:
    long double cosOmega_;
    long double sinOmega_;
};

// The star's pixel for true anomaly θ and argument of periapsis ω: SkyOffsetAt scaled to
// pixels and rounded. Throws IntegerOverflowError or RangeError if the pixel cannot be
// represented.
SkyPixel StarPixel(long double theta, long double omega);

// The pixel of a sky offset, as StarPixel rounds it.
SkyPixel StarPixelOf(const SkyOffset& offset);

// The star's position in the sky view's pixels before rounding: column and row, the
// pixel (x, y) standing for the positions within half a pixel of (x, y).
struct SkyPoint {
    long double column;
    long double row;
};
SkyPoint SkyPointOf(const SkyOffset& offset);

// Radial velocity in metres per second, positive away from the observer.
double RadialVelocityAt(long double theta, long double omega);

// Nearest whole number, an exact half going to the even neighbour.
std::int64_t RoundHalfEven(long double value);
