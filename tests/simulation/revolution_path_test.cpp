// The path of one revolution stepped as the revolution run steps it: θ from 0, one
// anomaly step a day, until 16.052 years have passed.

#include "simulation/orbit_constants.h"
#include "simulation/orbit_model.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace {

struct Revolution {
    std::vector<SkyPixel> pixels;
    std::vector<double> velocities;
    long double finalTheta = 0.0L;
};

Revolution StepRevolution(long double omega) {
    Revolution revolution;
    const long double s = OrbitRootFactor();
    long double theta = 0.0L;
    long double t = 0.0L;
    do {
        theta = AnomalyStep(theta, s) + theta;
        revolution.velocities.push_back(RadialVelocityAt(theta, omega));
        revolution.pixels.push_back(StarPixel(theta, omega));
        t = t + orbit::DayStep;
    } while (t < orbit::Period);
    revolution.finalTheta = theta;
    return revolution;
}

TEST(RevolutionPath, HasFiveThousandEightHundredFiftyNineDaySteps) {
    const auto r = StepRevolution(orbit::InitialPeriapsisArgument);
    ASSERT_EQ(r.pixels.size(), 5859u);
    // θ ends about 0.06° past a full turn.
    const long double overshoot = (r.finalTheta - 2 * 3.14159265358979323846L) * 180 / 3.14159265L;
    EXPECT_NEAR(static_cast<double>(overshoot), 0.06, 0.02);
}

TEST(RevolutionPath, StartsOneDayPastPeriapsisAndClosesOnTheStartPixel) {
    const auto r = StepRevolution(orbit::InitialPeriapsisArgument);
    EXPECT_EQ(r.pixels.front(), (SkyPixel{193, 632}));
    EXPECT_EQ(r.pixels.back(), (SkyPixel{orbit::StartColumn, orbit::StartRow}));
}

TEST(RevolutionPath, MovesClockwiseOnTheScreenFromTheBottom) {
    const auto r = StepRevolution(orbit::InitialPeriapsisArgument);
    // From the bottom of the orbit the star first moves left and up.
    EXPECT_LT(r.pixels[10].x, r.pixels[0].x);
    EXPECT_LT(r.pixels[30].y, r.pixels[0].y);
}

TEST(RevolutionPath, StaysInsideTheOrbitsExtent) {
    const auto r = StepRevolution(orbit::InitialPeriapsisArgument);
    const auto [minX, maxX] = std::minmax_element(r.pixels.begin(), r.pixels.end(),
                                                  [](auto a, auto b) { return a.x < b.x; });
    const auto [minY, maxY] = std::minmax_element(r.pixels.begin(), r.pixels.end(),
                                                  [](auto a, auto b) { return a.y < b.y; });
    EXPECT_EQ(minX->x, 83);
    EXPECT_EQ(maxX->x, 401);
    EXPECT_EQ(minY->y, 67);
    EXPECT_EQ(maxY->y, 641);
}

TEST(RevolutionPath, VelocityRange) {
    const auto r = StepRevolution(orbit::InitialPeriapsisArgument);
    const auto [minV, maxV] = std::minmax_element(r.velocities.begin(), r.velocities.end());
    EXPECT_NEAR(*minV, -1.926e6, 1e3);
    EXPECT_NEAR(*maxV, 4.050e6, 1e3);
}

TEST(RevolutionPath, ModelBehavesTheSameAfterAFullTurnOfPrecession) {
    // 1800 precession steps of 0.2° make a full turn of ω.
    long double omega = orbit::InitialPeriapsisArgument;
    for (int i = 0; i < 1800; ++i)
        omega += orbit::PrecessionStep;
    const auto turned = StepRevolution(omega);
    const auto start = StepRevolution(orbit::InitialPeriapsisArgument);
    int differing = 0;
    for (std::size_t i = 0; i < start.pixels.size(); ++i) {
        const auto a = start.pixels[i];
        const auto b = turned.pixels[i];
        EXPECT_LE(std::abs(a.x - b.x) + std::abs(a.y - b.y), 1) << "step " << i;
        differing += !(a == b);
    }
    // Only steps within a hair of a pixel half may round the other way.
    EXPECT_LT(differing, 10);
}

} // namespace
