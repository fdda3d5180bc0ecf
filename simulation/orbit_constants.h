#pragma once

// The fixed elements of the star's orbit and the scales of the sky view and chart.
// Angles in radians, sky offsets in arcseconds, time in years of 365 days.

namespace orbit {

constexpr long double Eccentricity = 0.884L;
constexpr long double OneMinusEccentricitySquared = 0.218544L;
constexpr long double Period = 16.052L;                     // years
constexpr long double MeanMotion = 0.39142694413030067763L; // 2π / P, radians per year
constexpr long double DayStep = 0.0027397260273972602740L;  // Δt = 1/365 year
constexpr long double SemiLatusRectum = 0.0273398544L;      // arcseconds
constexpr long double Inclination = 2.3369958684204073034L; // 133.9°
// W: the angle of the line of nodes in the sky view, 318.0°. It turns the orbit's own
// frame onto the picture's right and up.
constexpr long double NodeAngle = 5.550147021341968055L;
constexpr long double InitialPeriapsisArgument = 1.1571532940722405096L; // ω₀, 66.3°
constexpr long double PrecessionStep = 0.0034906585039886591539L;        // Δω, 0.2°
constexpr long double PixelsPerArcsecond = 3000.0L;
constexpr int FocusColumn = 200;
constexpr int FocusRow = 600;
// A = 2πa in metres, with a the semi-major axis: the circumference of the circle of
// radius a, not of the ellipse. The velocity amplitude is 2πa sin i / (P √(1 − e²)).
constexpr long double TwoPiSemiMajorAxisMetres = 980176907920015.49L;
constexpr long double PeriodSeconds = 506215872.0L; // Pₛ, 16.052 years of 365 days
// q: √(1 − eᵥ²) in the velocity amplitude, with eᵥ = 0.884282 below: √0.218045… =
// 0.466953…, cut off after four places as the model has it. The positions use the
// unrounded √(1 − e²) = √0.218544 of their e = 0.884.
constexpr long double VelocityRootFactor = 0.4669L;
// eᵥ: the eccentricity in the velocity's constant term e cos ω, taken with six places
// where the positions use 0.884.
constexpr long double VelocityEccentricity = 0.884282L;
constexpr long double StartMJD = 52398.45L; // MJD₀, 4 May 2002, the periapsis
constexpr int StartColumn = 194;
constexpr int StartRow = 632;

} // namespace orbit
