// The mapping of the 1 × views' pixels onto a larger scale, shared by the picture
// drawing and the lesson: bands, lengths, line widths and the star's place.

#include "simulation/drawing_scale.h"

#include <cmath>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

struct BandCase {
    double scale;
    int pixel;
    int start; // first pixel of the band
    int end;   // one past its last
};

// 1.15 × 20 is 22.999999999999996 in doubles: the band starts at 23 nonetheless, and
// the band before it ends there.
TEST(DrawingScaleBands, CoverFloorToCeilOfTheScaledPixel) {
    const BandCase cases[] = {
        {1.0, 660, 660, 661}, {2.0, 660, 1320, 1322}, {1.15, 20, 23, 25},
        {1.15, 19, 21, 23},   {1.5, 3, 4, 6},         {2.3, 10, 23, 26},
    };
    for (const BandCase& c : cases) {
        const DrawingScale scale(c.scale);
        EXPECT_EQ(scale.Start(c.pixel), c.start) << c.scale << " " << c.pixel;
        EXPECT_EQ(scale.End(c.pixel), c.end) << c.scale << " " << c.pixel;
    }
}

TEST(DrawingScaleLengths, RoundTheScaledLengthAndKeepLinesAtLeastAPixel) {
    EXPECT_EQ(DrawingScale(1.15).Length(500), 575);
    EXPECT_EQ(DrawingScale(1.15).Length(306), 352);
    EXPECT_EQ(DrawingScale(2.3).Length(700), 1610);
    EXPECT_EQ(DrawingScale(0.5).LineWidth(), 1);
    EXPECT_EQ(DrawingScale(1.5).LineWidth(), 2);
    EXPECT_EQ(DrawingScale(2.3).LineWidth(), 2);
}

// At 1 × the model's position within half a pixel of a pixel gives that pixel, halves
// included; at a scale the place lies within a pixel of s times the position.
TEST(DrawingScalePlaces, AreThePixelAt1xAndScaleTimesThePositionElsewhere) {
    const DrawingScale one(1.0);
    for (long double residue : {-0.5L, -0.3L, 0.0L, 0.49L, 0.5L}) {
        EXPECT_EQ(one.Corner(194, residue), 194);
        EXPECT_EQ(one.PenStart(632, residue), 632);
    }
    for (double factor : {1.15, 1.5, 2.0, 2.3}) {
        const DrawingScale scale(factor);
        for (long double residue : {-0.5L, -0.2L, 0.0L, 0.4L}) {
            EXPECT_NEAR(scale.Corner(194, residue), factor * (194 + residue), 0.5);
            // The pen's middle on s times the pixel's centre.
            EXPECT_NEAR(scale.PenStart(632, residue) + scale.LineWidth() / 2.0,
                        factor * (632.5 + residue), 0.5);
        }
    }
}

struct LineCase {
    double scale;
    int width; // at 1 ×
    int drawn; // pixels across at the scale
};

// A line n pixels wide at 1 × is round(s · n) pixels wide wherever it lies, centred on s
// times its middle; at 1 × it is the line itself.
TEST(DrawingScaleLines, AreRoundedScaleTimesTheirWidthWideAndCentredEverywhere) {
    const LineCase cases[] = {
        {1.0, 1, 1},  {1.0, 2, 2},  {1.0, 3, 3},  {1.25, 1, 1}, {1.25, 3, 4}, {1.48, 1, 1},
        {1.48, 2, 3}, {1.48, 3, 4}, {2.0, 1, 2},  {2.0, 3, 6},  {2.5, 1, 2},  {2.96, 1, 3},
        {2.96, 2, 6}, {2.96, 3, 9}, {0.25, 1, 1}, {0.25, 2, 1},
    };
    for (const LineCase& c : cases) {
        const DrawingScale scale(c.scale);
        EXPECT_EQ(scale.LineWidth(c.width), c.drawn) << c.scale << " " << c.width;
        for (int first = 0; first < 700; ++first) {
            const int start = scale.LineStart(first, c.width);
            if (c.scale == 1.0) {
                ASSERT_EQ(start, first);
            }
            ASSERT_NEAR(start + c.drawn / 2.0, c.scale * (first + c.width / 2.0), 0.5)
                << c.scale << " " << c.width << " " << first;
        }
    }
}

TEST(DrawingScaleRange, RefusesScalesOutsideItsRange) {
    for (double factor : {0.0, -1.0, 0.2, 8.5, std::nan("")})
        EXPECT_THROW(DrawingScale{factor}, std::invalid_argument) << factor;
}

} // namespace
