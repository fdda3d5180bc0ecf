/*
 * Computes the star's motion on a Kepler orbit from the true anomaly and the argument of
 * periapsis. AnomalyStep gives the change of angle for one day, and the caller adds it up.
 * SkyProjection turns an angle into an offset on the sky, which StarPixelOf rounds to a pixel and
 * SkyPointOf leaves unrounded.
 */
#include "simulation/orbit_model.h"

#include "simulation/guarded_arithmetic.h"
#include "simulation/orbit_constants.h"

#include <cmath>

using namespace orbit;

long double OrbitRootFactor() {
    return sqrtl(OneMinusEccentricitySquared);
}

long double AnomalyStep(long double theta, long double s) {
    const long double c = 1.0L + Eccentricity * cosl(theta);
    // At periapsis (θ = 0) c is 1.884 and the step about 0.0373 radians; at apoapsis c is 0.116
    // and the step about 0.00014.
    return (c * c * MeanMotion) / (s * s * s) * DayStep;
}

std::int64_t RoundHalfEven(long double value) {
    // llrintl rounds in the current mode, which the program never changes from
    // round-to-nearest-even.
    return llrintl(value);
}

SkyProjection::SkyProjection(long double omega) : cosOmega_(cosl(omega)), sinOmega_(sinl(omega)) {}

SkyOffset SkyProjection::At(long double theta) const {
    const long double r = SemiLatusRectum / (1.0L + Eccentricity * cosl(theta));
    const long double a = r * cosl(theta);
    const long double b = r * sinl(theta);
    // Turns the point by ω within the orbit's plane; the next line also foreshortens y by the
    // cosine of the inclination, and the two after it turn the result by the node angle.
    const long double x = a * cosOmega_ - b * sinOmega_;
    const long double y = (a * sinOmega_ + b * cosOmega_) * cosl(Inclination);
    const long double u = x * cosl(NodeAngle) - y * sinl(NodeAngle);
    const long double v = x * sinl(NodeAngle) + y * cosl(NodeAngle);
    return {u, v};
}

SkyOffset SkyOffsetAt(long double theta, long double omega) {
    return SkyProjection(omega).At(theta);
}

SkyPixel StarPixel(long double theta, long double omega) {
    return StarPixelOf(SkyOffsetAt(theta, omega));
}

SkyPixel StarPixelOf(const SkyOffset& offset) {
    const auto [u, v] = offset;
    const std::int64_t column =
        GuardedAdd<std::int64_t>(FocusColumn, RoundHalfEven(PixelsPerArcsecond * u));
    // Rows grow downwards, so the upward offset is subtracted: v = −0.0107 gives 600 + 32 = 632.
    const std::int64_t row =
        GuardedSub<std::int64_t>(FocusRow, RoundHalfEven(PixelsPerArcsecond * v));
    return {NarrowToInt32(column), NarrowToInt32(row)};
}

SkyPoint SkyPointOf(const SkyOffset& offset) {
    return {FocusColumn + PixelsPerArcsecond * offset.u, FocusRow - PixelsPerArcsecond * offset.v};
}

double RadialVelocityAt(long double theta, long double omega) {
    const long double amplitude = sinl(Inclination) * TwoPiSemiMajorAxisMetres;
    // At θ = 0 this is (1 + eᵥ) cos ω and at θ = π it is (eᵥ − 1) cos ω, so the velocity changes
    // sign between the two ends.
    const long double phase = cosl(theta + omega) + VelocityEccentricity * cosl(omega);
    return static_cast<double>(amplitude * phase / (VelocityRootFactor * PeriodSeconds));
}
