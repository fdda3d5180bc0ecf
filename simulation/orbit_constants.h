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
constexpr long double NodeAngle = 5.550147021341968055L;    // W, 318.0°
constexpr long double InitialPeriapsisArgument = 1.1571532940722405096L; // ω₀, 66.3°
constexpr long double PrecessionStep = 0.0034906585039886591539L;        // Δω, 0.2°
constexpr long double PixelsPerArcsecond = 3000.0L;
constexpr int FocusColumn = 200;
constexpr int FocusRow = 600;
constexpr long double OrbitCircumferenceMetres = 980176907920015.49L; // A = 2π a
constexpr long double PeriodSeconds = 506215872.0L;                   // Pₛ
constexpr long double VelocityRootFactor = 0.4669L;                   // q
constexpr long double VelocityEccentricity = 0.884282L;               // eᵥ
constexpr long double StartMJD = 52398.45L;                           // MJD₀, 4 May 2002
constexpr int StartColumn = 194;
constexpr int StartRow = 632;

} // namespace orbit
