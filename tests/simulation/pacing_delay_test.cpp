/*
 * Checks how a speed-bar position becomes an iteration count, and that the delay loop ends for
 * counts of zero, below zero and above.
 */
#include "simulation/guarded_arithmetic.h"
#include "simulation/pacing_delay.h"

#include <climits>
#include <gtest/gtest.h>

namespace {

struct CountCase {
    std::int32_t position;
    std::int32_t count;
};

class PacingCountTable : public testing::TestWithParam<CountCase> {};

TEST_P(PacingCountTable, RightMeansFast) {
    EXPECT_EQ(PacingCount(GetParam().position), GetParam().count);
}

// The count is (100 − position) × 10000, so 95 gives 50000 and 100 no delay.
INSTANTIATE_TEST_SUITE_P(SpeedBar, PacingCountTable,
                         testing::Values(CountCase{0, 1000000}, CountCase{1, 990000},
                                         CountCase{95, 50000}, CountCase{99, 10000},
                                         CountCase{100, 0}));

TEST(PacingCount, OverflowIsReportedNotWrapped) {
    EXPECT_THROW(PacingCount(INT32_MIN), IntegerOverflowError);
    // Here the subtraction fits, but 300100 × 10000 exceeds the 32-bit maximum of 2147483647.
    EXPECT_THROW(PacingCount(-300000), IntegerOverflowError);
}

TEST(BusyDelay, CountsBelowOneReturnAtOnce) {
    // Would take minutes if the loop were entered with a huge count.
    BusyDelay(0);
    BusyDelay(-1);
    BusyDelay(INT32_MIN);
    BusyDelay(1000); // a real count finishes
    SUCCEED();
}

} // namespace
