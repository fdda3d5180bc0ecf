/*
 * Probes the checked integer operations at the edges of their types: the last result that fits is
 * returned, and the first beyond it throws. Overflowing arithmetic and values outside the target's
 * range raise different errors.
 */
#include "simulation/guarded_arithmetic.h"

#include <climits>
#include <gtest/gtest.h>

namespace {

TEST(GuardedArithmetic, ThirtyTwoBitLimits) {
    EXPECT_EQ(GuardedAdd<std::int32_t>(INT32_MAX - 1, 1), INT32_MAX);
    EXPECT_THROW(GuardedAdd<std::int32_t>(INT32_MAX, 1), IntegerOverflowError);
    EXPECT_THROW(GuardedSub<std::int32_t>(INT32_MIN, 1), IntegerOverflowError);
    // 65536 × 32768 is 2147483648, one past the maximum; its negative is exactly INT32_MIN and
    // fits.
    EXPECT_THROW(GuardedMul<std::int32_t>(65536, 32768), IntegerOverflowError);
    EXPECT_EQ(GuardedMul<std::int32_t>(-65536, 32768), INT32_MIN);
}

TEST(GuardedArithmetic, SixtyFourBitLimits) {
    EXPECT_THROW(GuardedAdd<std::int64_t>(INT64_MAX, 1), IntegerOverflowError);
    EXPECT_THROW(GuardedSub<std::int64_t>(200, INT64_MIN), IntegerOverflowError);
}

TEST(GuardedArithmetic, NarrowingChecksTheRange) {
    EXPECT_EQ(NarrowToInt32(INT32_MAX), INT32_MAX);
    EXPECT_EQ(NarrowToInt32(INT32_MIN), INT32_MIN);
    // Widened first, so that the sum itself does not overflow.
    EXPECT_THROW(NarrowToInt32(std::int64_t{INT32_MAX} + 1), RangeError);
    EXPECT_THROW(NarrowToInt32(std::int64_t{INT32_MIN} - 1), RangeError);
}

TEST(GuardedArithmetic, TruncationTowardZeroChecksTheRange) {
    EXPECT_EQ(TruncToInt32(-2.9L), -2);
    // The fraction goes before the range is judged.
    EXPECT_EQ(TruncToInt32(2147483647.9L), INT32_MAX);
    EXPECT_EQ(TruncToInt32(-2147483648.9L), INT32_MIN);
    EXPECT_THROW(TruncToInt32(2147483648.0L), RangeError);
    EXPECT_THROW(TruncToInt32(-2147483649.0L), RangeError);
    // NaN compares false with both limits, so a test for "below or above" alone would let it pass.
    EXPECT_THROW(TruncToInt32(__builtin_nanl("")), RangeError);
}

} // namespace
