/*
 * Checks the orbit model's functions one at a time at points where the result is known: the root
 * factor, the daily anomaly step, the radial velocity, the star's pixel and the rounding to whole
 * numbers. Most cases sit at periapsis, with the periapsis argument either at its initial value or
 * one precession step on.
 */
#include "simulation/orbit_constants.h"
#include "simulation/orbit_model.h"

#include <gtest/gtest.h>

namespace {

constexpr long double Omega0 = orbit::InitialPeriapsisArgument;
constexpr long double Omega1 = orbit::InitialPeriapsisArgument + orbit::PrecessionStep;

TEST(OrbitModel, RootFactorIsSquareRootOfOneMinusESquared) {
    EXPECT_NEAR(static_cast<double>(OrbitRootFactor()), 0.46748690, 5e-9);
}

struct PixelCase {
    long double theta;
    long double omega;
    SkyPixel expected;
};

class StarPixelTable : public testing::TestWithParam<PixelCase> {};

TEST_P(StarPixelTable, GivesThePixelOfTheSkyView) {
    const auto& c = GetParam();
    EXPECT_EQ(StarPixel(c.theta, c.omega), c.expected);
}

// One precession step moves the star by a single column; a full turn added to ω must give the same
// pixel again.
INSTANTIATE_TEST_SUITE_P(
    Periapsis, StarPixelTable,
    testing::Values(PixelCase{0.0L, Omega0, {195, 632}}, // model's periapsis
                    PixelCase{0.0L, Omega1, {194, 632}}, // start pixel
                    PixelCase{0.0L, Omega0 + 2 * 3.14159265358979323846L, {195, 632}}));

TEST(OrbitModel, AnomalyStepAtPeriapsisAndApoapsis) {
    const long double s = OrbitRootFactor();
    // The star sweeps fastest at periapsis: its step there is about 264 times the one at apoapsis.
    EXPECT_NEAR(static_cast<double>(AnomalyStep(0.0L, s)), 0.037257, 5e-7);
    EXPECT_NEAR(static_cast<double>(AnomalyStep(3.14159265358979323846L, s)), 0.000141, 5e-7);
}

TEST(OrbitModel, RadialVelocityAtPeriapsis) {
    EXPECT_NEAR(RadialVelocityAt(0.0L, Omega0), 2.2632e6, 50.0);
    // Precession shifts the velocity at periapsis.
    EXPECT_NE(RadialVelocityAt(0.0L, Omega1), RadialVelocityAt(0.0L, Omega0));
}

struct RoundingCase {
    long double value;
    std::int64_t expected;
};

class HalfToEven : public testing::TestWithParam<RoundingCase> {};

TEST_P(HalfToEven, RoundsExactHalvesToTheEvenNeighbour) {
    EXPECT_EQ(RoundHalfEven(GetParam().value), GetParam().expected);
}

// Halves are exact in binary, so these are true ties, tested on both sides of zero. The last two
// values lie just off a tie and must go to the nearer number, even or not.
INSTANTIATE_TEST_SUITE_P(Halves, HalfToEven,
                         testing::Values(RoundingCase{0.5L, 0}, RoundingCase{1.5L, 2},
                                         RoundingCase{2.5L, 2}, RoundingCase{106.5L, 106},
                                         RoundingCase{-0.5L, 0}, RoundingCase{-1.5L, -2},
                                         RoundingCase{-2.5L, -2}, RoundingCase{-106.5L, -106},
                                         RoundingCase{2.5000000001L, 3},
                                         RoundingCase{-2.4999999999L, -2}));

} // namespace
