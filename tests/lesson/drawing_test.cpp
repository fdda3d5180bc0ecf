// The drawing operations on an image, pixel by pixel: the disc's footprint, lines with
// their excluded end point, inversion, copies and clipping, and the box each reports.

#include "lesson/drawing.h"
#include "lesson/image.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// Beside PixelBox, where the test's comparisons find them.
bool operator==(const PixelBox& a, const PixelBox& b) {
    // All four edges count, so two empty boxes in different places are unequal; tests that expect
    // nothing to change therefore ask IsEmpty instead.
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

void PrintTo(const PixelBox& box, std::ostream* out) {
    *out << "{" << box.left << ", " << box.top << ", " << box.right << ", " << box.bottom << "}";
}

namespace {

constexpr Colour White = Rgb(255, 255, 255);
constexpr Colour Black = Rgb(0, 0, 0);
constexpr Colour Red = Rgb(255, 0, 0);
constexpr Colour Blue = Rgb(0, 0, 255);
// Outline, fill and white are three different colours, so a pixel comparison tells border, inside
// and untouched apart.
constexpr Colour Outline = Rgb(0x30, 0x20, 0x10);
constexpr Colour Fill = Rgb(255, 255, 0);

struct Point {
    int x, y;
};

void PrintTo(const Point& point, std::ostream* out) {
    *out << "(" << point.x << ", " << point.y << ")";
}

// The disc of a star at (x, y) drawn with corners (x − 5, y − 5) and (x + 5, y + 5):
// 'O' outline, 'F' fill, '.' untouched. Rows and columns run from x − 5 and y − 5 to
// x + 4 and y + 4.
const std::vector<std::string> DiscFootprint = {
    "...OOOO...", //
    ".OOFFFFOO.", //
    ".OFFFFFFO.", //
    "OFFFFFFFFO", //
    "OFFFFFFFFO", //
    "OFFFFFFFFO", //
    "OFFFFFFFFO", //
    ".OFFFFFFO.", //
    ".OOFFFFOO.", //
    "...OOOO...", //
};

// Maps an image pixel back into the 10 × 10 footprint. For centre (0, 15), pixel (0, 15) gives
// column 0 − (−5) = 5 and row 15 − 10 = 5, an 'F', so the fill is expected there although half the
// disc lies outside.
Colour ExpectedDiscPixel(int x, int y, Point centre) {
    const int column = x - (centre.x - 5);
    const int row = y - (centre.y - 5);
    // Column or row 10 would be the box's right or bottom edge, which is exclusive, so it already
    // expects white; the test also keeps the footprint's indices in range.
    if (column < 0 || column >= 10 || row < 0 || row >= 10)
        return White;
    switch (DiscFootprint[row][column]) {
    case 'O':
        return Outline;
    case 'F':
        return Fill;
    default:
        return White;
    }
}

PixelBox DrawDisc(Image& image, Point centre) {
    return DrawEllipse(image, {centre.x - 5, centre.y - 5, centre.x + 5, centre.y + 5}, Outline,
                       Fill);
}

// Collects positions only, in a set, so the order of drawing plays no part. It finds changes only
// on an image that started white, and only those made in another colour.
std::set<std::pair<int, int>> NonWhitePixels(const Image& image) {
    std::set<std::pair<int, int>> pixels;
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x)
            if (image.Pixel(x, y) != White)
                pixels.insert({x, y});
    return pixels;
}

// A picture whose every pixel differs from its neighbours and from its inverse.
Image PatternImage(int width, int height) {
    // Blue is 3 + x + y and must stay within a byte: the largest pattern here, 30 × 20, reaches 3
    // + 29 + 19 = 51. So no pattern pixel is white, and copied pixels can be told from untouched
    // ones.
    Image image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            SetPixel(image, x, y, Rgb(x * 7 % 256, y * 11 % 256, 3 + x + y));
    return image;
}

TEST(ImageStart, NewImageIsWhiteAndBlackOutside) {
    const Image image(4, 4);
    EXPECT_EQ(image.Pixel(3, 3), White);
    // Reading just past an edge gives black, not the white of a new image, so a test has to ask
    // Contains first wherever outside pixels could enter a comparison.
    EXPECT_EQ(image.Pixel(4, 3), Black);
    EXPECT_EQ(image.Pixel(0, -1), Black);
}

// Centres well inside and on each edge of a 40 × 30 image: the disc is drawn exactly
// as far as it lies inside, and nothing else changes.
class DiscFootprintTest : public testing::TestWithParam<Point> {};

TEST_P(DiscFootprintTest, CoversExactlyTheFootprintClippedToTheImage) {
    const Point centre = GetParam();
    Image image(40, 30);
    DrawDisc(image, centre);
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x)
            ASSERT_EQ(image.Pixel(x, y), ExpectedDiscPixel(x, y, centre))
                << "pixel " << x << ", " << y;
}

// The last two centres lie outside the image, with only a corner of the box reaching in. For (−4,
// −4) that is pixel (0, 0), an untouched '.' of the footprint, so nothing may change. For (43, 33)
// it is x 38..39 and y 28..29, where only (39, 29), column 1 and row 1, is an 'O'.
INSTANTIATE_TEST_SUITE_P(InteriorAndEdges, DiscFootprintTest,
                         testing::Values(Point{20, 15}, Point{0, 15}, Point{39, 15}, Point{20, 0},
                                         Point{20, 29}, Point{-4, -4}, Point{43, 33}));

TEST(DiscTest, WhollyOutsideChangesNothingAndReportsNothing) {
    Image image(20, 20);
    const PixelBox changed = DrawDisc(image, {-5, 10}); // right edge exclusive: reaches x = −1
    EXPECT_TRUE(NonWhitePixels(image).empty());
    EXPECT_TRUE(IsEmpty(changed));
}

TEST(DiscTest, ReportsTheClippedBoxAsChanged) {
    Image image(20, 20);
    // The unclipped box is {−3, 12, 7, 22}; the 20 × 20 image cuts the left edge to 0 and the
    // bottom to 20.
    EXPECT_EQ(DrawDisc(image, {2, 17}), (PixelBox{0, 12, 7, 20}));
}

TEST(DiscTest, CornersInEitherOrderDrawTheSameDisc) {
    Image expected(40, 30);
    DrawDisc(expected, {20, 15});
    Image swapped(40, 30);
    DrawEllipse(swapped, {25, 20, 15, 10}, Outline, Fill);
    EXPECT_EQ(swapped, expected);
}

// One line with the pixels it must leave in a 21 × 21 image. For a line that runs over an edge,
// the list holds only the pixels inside.
struct LineCase {
    const char* name;
    Point from, to;
    std::vector<std::pair<int, int>> pixels; // the end point is never among them
};

void PrintTo(const LineCase& line, std::ostream* out) {
    *out << line.name;
}

class LineTest : public testing::TestWithParam<LineCase> {};

TEST_P(LineTest, DrawsUpToButNotIncludingTheEndPoint) {
    const LineCase& line = GetParam();
    Image image(21, 21);
    const PixelBox changed = DrawLine(image, line.from.x, line.from.y, line.to.x, line.to.y, Blue);
    // The set drops the order of the list, so a case may name its pixels from start to end
    // whichever way the line runs.
    const std::set<std::pair<int, int>> expected(line.pixels.begin(), line.pixels.end());
    EXPECT_EQ(NonWhitePixels(image), expected);
    for (const auto& [x, y] : line.pixels) {
        EXPECT_EQ(image.Pixel(x, y), Blue);
        // The box only has to cover the line, since a larger one would still show every changed
        // pixel; right and bottom are exclusive.
        EXPECT_TRUE(x >= changed.left && x < changed.right && y >= changed.top &&
                    y < changed.bottom)
            << "pixel " << x << ", " << y << " outside the reported box";
    }
    // Outside the image Pixel returns black, so the end point can be checked for white only when
    // it lies inside.
    if (image.Contains(line.to.x, line.to.y)) {
        EXPECT_EQ(image.Pixel(line.to.x, line.to.y), White);
    }
}

// ShallowDown moves y by half a pixel per column: 10, 10.5, 11, 11.5 becomes 10, 11, 11, 12.
// ShallowUpLeft runs the other way, 12, 11.5, 11, 10.5, and becomes 12, 11, 11, 10, so a line and
// its reverse need not cover the same pixels. Each name becomes part of a test's name and must be
// unique, with letters, digits or underscores only.
INSTANTIATE_TEST_SUITE_P(
    EightDirectionsAndSlopes, LineTest,
    testing::Values(
        LineCase{"East", {10, 10}, {14, 10}, {{10, 10}, {11, 10}, {12, 10}, {13, 10}}},
        LineCase{"West", {10, 10}, {6, 10}, {{10, 10}, {9, 10}, {8, 10}, {7, 10}}},
        LineCase{"South", {10, 10}, {10, 14}, {{10, 10}, {10, 11}, {10, 12}, {10, 13}}},
        LineCase{"North", {10, 10}, {10, 6}, {{10, 10}, {10, 9}, {10, 8}, {10, 7}}},
        LineCase{"SouthEast", {10, 10}, {13, 13}, {{10, 10}, {11, 11}, {12, 12}}},
        LineCase{"NorthWest", {10, 10}, {7, 7}, {{10, 10}, {9, 9}, {8, 8}}},
        LineCase{"NorthEast", {10, 10}, {13, 7}, {{10, 10}, {11, 9}, {12, 8}}},
        LineCase{"SouthWest", {10, 10}, {7, 13}, {{10, 10}, {9, 11}, {8, 12}}},
        // Shallow and steep: the shorter coordinate rounds halves away from the start.
        LineCase{"ShallowDown", {10, 10}, {14, 12}, {{10, 10}, {11, 11}, {12, 11}, {13, 12}}},
        LineCase{"ShallowUpLeft", {14, 12}, {10, 10}, {{14, 12}, {13, 11}, {12, 11}, {11, 10}}},
        LineCase{"SteepUp", {10, 10}, {11, 6}, {{10, 10}, {10, 9}, {11, 8}, {11, 7}}},
        LineCase{"ToItsOwnStart", {10, 10}, {10, 10}, {}},
        // Clipped: only the part inside is drawn.
        LineCase{"FromOutsideLeft", {-5, 3}, {2, 3}, {{0, 3}, {1, 3}}},
        LineCase{"OutOfTheBottom", {4, 18}, {4, 25}, {{4, 18}, {4, 19}, {4, 20}}},
        LineCase{"WhollyOutside", {-30, -1}, {40, -1}, {}}),
    [](const testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

// The table's WhollyOutside case has no pixels to hold against the reported box, so the box is
// checked here. The suite name does not clash with the parameterised one, which is registered with
// its instantiation prefix.
TEST(LineTest, WhollyOutsideReportsNothing) {
    Image image(21, 21);
    EXPECT_TRUE(IsEmpty(DrawLine(image, -30, -1, 40, -1, Blue)));
}

// The corner (6, 2) is the first line's excluded end and the second line's start, so the second
// paints it. The final end point (6, 5) stays white.
TEST(LineTest, ConsecutiveSegmentsMeetWithoutGapOrOverlap) {
    Image image(20, 20);
    DrawLine(image, 2, 2, 6, 2, Black);
    DrawLine(image, 6, 2, 6, 5, Black);
    const std::set<std::pair<int, int>> expected = {{2, 2}, {3, 2}, {4, 2}, {5, 2},
                                                    {6, 2}, {6, 3}, {6, 4}};
    EXPECT_EQ(NonWhitePixels(image), expected);
}

TEST(PixelTest, WritesOutsideAreIgnoredAndNotReported) {
    Image image(5, 4);
    for (const Point outside : {Point{-1, 0}, Point{5, 0}, Point{0, -1}, Point{0, 4}})
        EXPECT_TRUE(IsEmpty(SetPixel(image, outside.x, outside.y, Red)));
    EXPECT_TRUE(NonWhitePixels(image).empty());
    // The last pixel of a 5 × 4 image is (4, 3); its box ends one past it on both axes.
    EXPECT_EQ(SetPixel(image, 4, 3, Red), (PixelBox{4, 3, 5, 4}));
    EXPECT_EQ(image.Pixel(4, 3), Red);
}

TEST(InvertTest, InvertsEveryChannelAndTwiceGivesThePictureBack) {
    const Image original = PatternImage(30, 20);
    Image image = original;
    EXPECT_EQ(InvertBox(image, {0, 0, 30, 20}), (PixelBox{0, 0, 30, 20}));
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 30; ++x) {
            // The channels are taken from bits 16, 8 and 0 in the order of Rgb's arguments. Pixel
            // (1, 1) is Rgb(7, 11, 5) and must become Rgb(248, 244, 250).
            const Colour before = original.Pixel(x, y);
            ASSERT_EQ(image.Pixel(x, y), Rgb(255 - static_cast<int>((before >> 16) & 0xff),
                                             255 - static_cast<int>((before >> 8) & 0xff),
                                             255 - static_cast<int>(before & 0xff)));
        }
    InvertBox(image, {0, 0, 30, 20});
    EXPECT_EQ(image, original);
}

TEST(InvertTest, BoxReachingOutsideIsClipped) {
    // A new image is white and its inverse black, so the pixels that are no longer white are
    // exactly the inverted ones.
    Image image(10, 10);
    // x 7..16, y −3..1: inside, x 7..9, y 0..1.
    EXPECT_EQ(InvertBox(image, {7, -3, 17, 2}), (PixelBox{7, 0, 10, 2}));
    std::set<std::pair<int, int>> expected;
    for (int y = 0; y < 2; ++y)
        for (int x = 7; x < 10; ++x)
            expected.insert({x, y});
    EXPECT_EQ(NonWhitePixels(image), expected);
    EXPECT_EQ(image.Pixel(8, 1), Black);
}

// Source copies at offsets reaching over each edge: every target pixel holds the source
// pixel it lies under, or stays white, and the reported box is the part covered.
class DrawTest : public testing::TestWithParam<Point> {};

TEST_P(DrawTest, CopiesTheSourceClippedToTheTarget) {
    const Point at = GetParam();
    const Image source = PatternImage(6, 5);
    Image target(10, 8);
    const PixelBox changed = DrawImage(target, at.x, at.y, source);
    for (int y = 0; y < target.Height(); ++y)
        for (int x = 0; x < target.Width(); ++x) {
            // Contains decides first, because the source reads as black outside while an uncovered
            // target pixel must still be white. At offset (−3, −2), target pixel (0, 0) must hold
            // source pixel (3, 2).
            const Colour expected =
                source.Contains(x - at.x, y - at.y) ? source.Pixel(x - at.x, y - at.y) : White;
            ASSERT_EQ(target.Pixel(x, y), expected) << "pixel " << x << ", " << y;
        }
    // Offset (−3, −2) gives {0, 0, 3, 3}. Offsets (−6, 0) and (10, 8) only touch the target and
    // give boxes without width, for which just the emptiness of the report is compared, not its
    // position.
    const PixelBox covered = {std::max(at.x, 0), std::max(at.y, 0), std::min(at.x + 6, 10),
                              std::min(at.y + 5, 8)};
    if (IsEmpty(covered))
        EXPECT_TRUE(IsEmpty(changed));
    else
        EXPECT_EQ(changed, covered);
}

INSTANTIATE_TEST_SUITE_P(Offsets, DrawTest,
                         testing::Values(Point{0, 0}, Point{2, 1}, Point{-3, -2}, Point{7, 6},
                                         Point{-6, 0}, Point{10, 8}));

TEST(DrawTest, ReplacingTheWholePictureReportsTheWholePicture) {
    Image target(4, 4);
    EXPECT_EQ(DrawImage(target, 0, 0, PatternImage(4, 4)), (PixelBox{0, 0, 4, 4}));
    EXPECT_EQ(target, PatternImage(4, 4));
}

TEST(DrawTest, DrawingAnImageIntoItselfReadsTheOldPixels) {
    Image image = PatternImage(8, 8);
    const Image before = image;
    // Source and target overlap. Copying in place from the top left would overwrite (3, 3) and (5,
    // 5) before they are read, and (7, 7) would end with the old (1, 1) instead of the old (5, 5).
    DrawImage(image, 2, 2, image);
    EXPECT_EQ(image.Pixel(2, 2), before.Pixel(0, 0));
    EXPECT_EQ(image.Pixel(7, 7), before.Pixel(5, 5));
}

// The area to show anew after two drawings: an empty box (at 0, 0 or anywhere) adds
// nothing.
TEST(UnionTest, HoldsBothBoxesAndIgnoresAnEmptyOne) {
    EXPECT_EQ(Union({2, 3, 5, 6}, {4, 1, 9, 4}), (PixelBox{2, 1, 9, 6}));
    // Taken as an ordinary box, the empty one at 0, 0 would stretch the result to {0, 0, 9, 4};
    // the one in the next check would stretch it to {4, 1, 20, 25}.
    EXPECT_EQ(Union({}, {4, 1, 9, 4}), (PixelBox{4, 1, 9, 4}));
    EXPECT_EQ(Union({4, 1, 9, 4}, {20, 20, 20, 25}), (PixelBox{4, 1, 9, 4}));
}

TEST(ImageTest, PixelsGivenAreRowsFromTheTop) {
    const Image image(3, 2,
                      {Rgb(1, 2, 3), Rgb(4, 5, 6), Rgb(7, 8, 9), //
                       Rgb(10, 11, 12), Rgb(13, 14, 15), Rgb(16, 17, 18)});
    EXPECT_EQ(image.Pixel(2, 0), Rgb(7, 8, 9));
    // With three pixels to a row, the fourth one given starts row 1.
    EXPECT_EQ(image.Pixel(0, 1), Rgb(10, 11, 12));
    EXPECT_EQ(image.Row(1)[2], Rgb(16, 17, 18));
}

TEST(ImageTest, PixelsThatDoNotFillTheSizeAreRefused) {
    EXPECT_THROW(Image(3, 2, std::vector<Colour>(5, White)), std::invalid_argument);
}

// Whichever of a copy and its original is written, by whichever way and however the copy
// was made, the other keeps its pixels.
TEST(ImageTest, AWriteToACopyOrItsOriginalReachesOnlyThatPicture) {
    enum class Made { ByConstruction, ByAssignment };
    enum class Written { Copy, Original };
    enum class Through { Drawing, Row };
    for (Made made : {Made::ByConstruction, Made::ByAssignment})
        for (Written written : {Written::Copy, Written::Original})
            for (Through through : {Through::Drawing, Through::Row}) {
                // The trace shows enumerators by number, counted from 0: made 1, written 0,
                // through 1 is an assigned copy written through Row.
                SCOPED_TRACE(testing::Message() << "made " << static_cast<int>(made) << ", written "
                                                << static_cast<int>(written) << ", through "
                                                << static_cast<int>(through));
                // Each combination needs fresh pictures, since the write of the one before would
                // still be in them.
                Image original = PatternImage(6, 5);
                const Image pattern = original;
                // Starts at another size, so the assignment has to take over the size as well as
                // the pixels.
                Image assigned(1, 1);
                if (made == Made::ByAssignment)
                    assigned = original;
                Image constructed(original);
                Image& copy = made == Made::ByAssignment ? assigned : constructed;
                Image& target = written == Written::Copy ? copy : original;
                const Image& other = written == Written::Copy ? original : copy;
                if (through == Through::Drawing)
                    SetPixel(target, 3, 2, Red);
                else
                    target.Row(2)[3] = Red;
                // Shows that the write took effect, as the pattern has Rgb(21, 22, 8) here;
                // without it, an unchanged other picture would prove nothing.
                EXPECT_EQ(target.Pixel(3, 2), Red);
                EXPECT_EQ(other, pattern);
            }
}

} // namespace
