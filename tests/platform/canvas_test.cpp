// The canvas on a bitmap, pixel by pixel: the disc's footprint, lines with their
// excluded end point, inversion, copies and clipping.

#include "platform/bitmap.h"
#include "platform/canvas.h"

#include <QPoint>
#include <QRect>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

// Draws on small bitmaps and compares the result with expectations set out independently of the
// drawing code: a character map for the disc, listed coordinates for lines, a computed pattern for
// copies and inversion. A Bitmap owns the picture and hands out the Canvas, which carries pen,
// brush and current point; what is drawn there is reported to the change handler set on the
// bitmap. Many tests collect the pixels that are not white, which works because a new bitmap
// starts out white. The last tests turn to the bitmap itself: copying, assignment and conversion.
constexpr QRgb Pen = qRgb(0x30, 0x20, 0x10);
const QRgb Brush = QColor(Qt::yellow).rgb();

// The disc of a star at (x, y) drawn with corners (x − 5, y − 5) and (x + 5, y + 5):
// 'O' outline in the pen colour, 'F' fill in the brush colour, '.' untouched. Rows
// and columns run from x − 5 and y − 5 to x + 4 and y + 4.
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

// Turns the pixel's position into a cell of the footprint, whose corner lies at the centre minus
// 5. For centre (20, 15), pixel (18, 10) is column 3 of row 0, an 'O', so the pen colour is
// expected.
QRgb ExpectedDiscPixel(int x, int y, QPoint centre) {
    const int column = x - (centre.x() - 5);
    const int row = y - (centre.y() - 5);
    // Must come before the lookup, since pixels left of or above the disc give negative indices.
    if (column < 0 || column >= 10 || row < 0 || row >= 10)
        return QColor(Qt::white).rgb();
    switch (DiscFootprint[row][column]) {
    case 'O':
        return Pen;
    case 'F':
        return Brush;
    default:
        return QColor(Qt::white).rgb();
    }
}

void DrawDisc(Bitmap& bitmap, QPoint centre) {
    Canvas& canvas = bitmap.GetCanvas();
    canvas.SetPenColour(Pen);
    canvas.SetBrushColour(Brush);
    // The right and bottom edges are excluded, so corners ten apart cover ten columns and ten
    // rows, from centre − 5 to centre + 4.
    canvas.Ellipse(centre.x() - 5, centre.y() - 5, centre.x() + 5, centre.y() + 5);
}

// A set makes the comparison independent of drawing order. Something drawn in white leaves no
// trace here, so callers use other colours.
std::set<std::pair<int, int>> NonWhitePixels(Bitmap& bitmap) {
    std::set<std::pair<int, int>> pixels;
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < bitmap.Width(); ++x)
            if (bitmap.GetCanvas().Pixel(x, y) != QColor(Qt::white).rgb())
                pixels.insert({x, y});
    return pixels;
}

// A picture whose every pixel differs from its neighbours and from its inverse.
Bitmap PatternBitmap(int width, int height) {
    // Red grows by 7 a column and green by 11 a row, both modulo 256, while blue is 3 + x + y and
    // reaches 51 in the 30 by 20 picture. No channel can equal its own inverse, as v = 255 − v has
    // no whole solution.
    Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            bitmap.GetCanvas().SetPixel(x, y, qRgb(x * 7 % 256, y * 11 % 256, 3 + x + y));
    return bitmap;
}

TEST(CanvasStart, PenIsBlackAndBrushWhite) {
    Bitmap bitmap(4, 4);
    EXPECT_EQ(bitmap.GetCanvas().PenColour(), QColor(Qt::black).rgb());
    EXPECT_EQ(bitmap.GetCanvas().BrushColour(), QColor(Qt::white).rgb());
    EXPECT_EQ(bitmap.GetCanvas().Pixel(3, 3), QColor(Qt::white).rgb());
}

// Centres well inside and on each edge of a 40 × 30 bitmap: the disc is drawn exactly
// as far as it lies inside, and nothing else changes.
class DiscFootprintTest : public testing::TestWithParam<QPoint> {};

TEST_P(DiscFootprintTest, CoversExactlyTheFootprintClippedToTheBitmap) {
    const QPoint centre = GetParam();
    Bitmap bitmap(40, 30);
    DrawDisc(bitmap, centre);
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < bitmap.Width(); ++x)
            ASSERT_EQ(bitmap.GetCanvas().Pixel(x, y), ExpectedDiscPixel(x, y, centre))
                << "pixel " << x << ", " << y;
}

// The last two centres lie outside the bitmap. At (43, 33) only a 2 by 2 corner of the footprint
// falls inside, and just one of its pixels, (39, 29), is outline. At (-4, -4) the only cell inside
// is an empty corner, so the bitmap must stay white.
INSTANTIATE_TEST_SUITE_P(InteriorAndEdges, DiscFootprintTest,
                         testing::Values(QPoint(20, 15), QPoint(0, 15), QPoint(39, 15),
                                         QPoint(20, 0), QPoint(20, 29), QPoint(-4, -4),
                                         QPoint(43, 33)));

TEST(DiscTest, WhollyOutsideChangesNothingAndReportsNothing) {
    Bitmap bitmap(20, 20);
    int changes = 0;
    bitmap.SetChangeHandler([&](const QRect&) { ++changes; });
    DrawDisc(bitmap, QPoint(-5, 10)); // right edge exclusive: reaches x = −1 only
    EXPECT_TRUE(NonWhitePixels(bitmap).empty());
    EXPECT_EQ(changes, 0);
}

TEST(DiscTest, ReportsTheClippedBoxAsChanged) {
    Bitmap bitmap(20, 20);
    std::vector<QRect> changes;
    bitmap.SetChangeHandler([&](const QRect& area) { changes.push_back(area); });
    DrawDisc(bitmap, QPoint(2, 17));
    // Outline and fill together must arrive as a single report.
    ASSERT_EQ(changes.size(), 1u);
    // The disc's box runs over x −3 to 6 and y 12 to 21. Cut to the 20 by 20 bitmap, x 0 to 6 and
    // y 12 to 19 remain, hence width 7 and height 8.
    EXPECT_EQ(changes[0], QRect(0, 12, 7, 8));
}

struct LineCase {
    const char* name;
    QPoint from, to;
    std::vector<std::pair<int, int>> pixels; // the end point is never among them
};

void PrintTo(const LineCase& line, std::ostream* out) {
    *out << line.name;
}

class LineTest : public testing::TestWithParam<LineCase> {};

TEST_P(LineTest, DrawsUpToButNotIncludingTheEndPoint) {
    const LineCase& line = GetParam();
    Bitmap bitmap(21, 21);
    Canvas& canvas = bitmap.GetCanvas();
    canvas.SetPenColour(QColor(Qt::blue).rgb());
    canvas.MoveTo(line.from.x(), line.from.y());
    canvas.LineTo(line.to.x(), line.to.y());
    const std::set<std::pair<int, int>> expected(line.pixels.begin(), line.pixels.end());
    EXPECT_EQ(NonWhitePixels(bitmap), expected);
    // The set comparison shows only where something was drawn; this shows that it was drawn in the
    // pen colour.
    for (const auto& [x, y] : line.pixels)
        EXPECT_EQ(canvas.Pixel(x, y), QColor(Qt::blue).rgb());
    // The end point may lie outside the bitmap, as (4, 25) does with 21 rows, and then there is no
    // pixel to look at.
    if (canvas.ClipRect().contains(line.to)) {
        EXPECT_EQ(canvas.Pixel(line.to.x(), line.to.y()), QColor(Qt::white).rgb());
    }
    // The current point takes the unclipped end point, even when nothing was drawn, so that a
    // following LineTo starts from the right place.
    EXPECT_EQ(canvas.PenPosition(), line.to);
}

// Rounding away from the start makes a line depend on its direction. From (10, 10) to (14, 12),
// the height at x = 13 is 11.5 and becomes 12; drawn back from (14, 12), the same 11.5 becomes 11.
// Swapping the ends of a line therefore changes its pixels as well as which end is left out.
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
        // Clipped: only the part inside is drawn, the current point still moves.
        LineCase{"FromOutsideLeft", {-5, 3}, {2, 3}, {{0, 3}, {1, 3}}},
        LineCase{"OutOfTheBottom", {4, 18}, {4, 25}, {{4, 18}, {4, 19}, {4, 20}}},
        LineCase{"WhollyOutside", {-30, -1}, {40, -1}, {}}),
    [](const testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

TEST(LineTest, ConsecutiveSegmentsMeetWithoutGapOrOverlap) {
    Bitmap bitmap(20, 20);
    Canvas& canvas = bitmap.GetCanvas();
    canvas.MoveTo(2, 2);
    canvas.LineTo(6, 2);
    canvas.LineTo(6, 5);
    // The corner (6, 2) is left out by the first segment as its end and drawn by the second as its
    // start; (6, 5), the end of the whole path, stays white.
    const std::set<std::pair<int, int>> expected = {{2, 2}, {3, 2}, {4, 2}, {5, 2},
                                                    {6, 2}, {6, 3}, {6, 4}};
    EXPECT_EQ(NonWhitePixels(bitmap), expected);
}

TEST(PixelTest, WritesOutsideAreIgnoredAndNotReported) {
    Bitmap bitmap(5, 4);
    int changes = 0;
    bitmap.SetChangeHandler([&](const QRect&) { ++changes; });
    // Valid positions are x 0 to 4 and y 0 to 3, so each point misses by a single step over a
    // different edge.
    for (const QPoint outside : {QPoint(-1, 0), QPoint(5, 0), QPoint(0, -1), QPoint(0, 4)})
        bitmap.GetCanvas().SetPixel(outside.x(), outside.y(), QColor(Qt::red).rgb());
    EXPECT_TRUE(NonWhitePixels(bitmap).empty());
    EXPECT_EQ(changes, 0);
    // Writing the last valid corner proves that the handler is connected, without which the count
    // of zero above would mean little.
    bitmap.GetCanvas().SetPixel(4, 3, QColor(Qt::red).rgb());
    EXPECT_EQ(bitmap.GetCanvas().Pixel(4, 3), QColor(Qt::red).rgb());
    EXPECT_EQ(changes, 1);
}

TEST(InvertTest, InvertsEveryChannelAndTwiceGivesThePictureBack) {
    const Bitmap original = PatternBitmap(30, 20);
    // The inversion works on a copy, because the untouched original supplies the expected values
    // and the final comparison.
    Bitmap bitmap = original;
    bitmap.GetCanvas().InvertRect(QRect(0, 0, 30, 20));
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 30; ++x) {
            const QRgb before = original.Image().pixel(x, y);
            ASSERT_EQ(bitmap.Image().pixel(x, y),
                      qRgb(255 - qRed(before), 255 - qGreen(before), 255 - qBlue(before)));
        }
    bitmap.GetCanvas().InvertRect(QRect(0, 0, 30, 20));
    EXPECT_EQ(bitmap.Image(), original.Image());
}

TEST(InvertTest, RectangleReachingOutsideIsClipped) {
    Bitmap bitmap(10, 10);
    bitmap.GetCanvas().InvertRect(QRect(7, -3, 10, 5)); // covers x 7..9, y 0..1 inside
    std::set<std::pair<int, int>> expected;
    for (int y = 0; y < 2; ++y)
        for (int x = 7; x < 10; ++x)
            expected.insert({x, y});
    EXPECT_EQ(NonWhitePixels(bitmap), expected);
    // The set shows only that the pixels changed; white inverted must be black.
    EXPECT_EQ(bitmap.GetCanvas().Pixel(8, 1), QColor(Qt::black).rgb());
}

// Source copies at offsets reaching over each edge: every target pixel holds the source
// pixel it lies under, or stays white.
class DrawTest : public testing::TestWithParam<QPoint> {};

TEST_P(DrawTest, CopiesTheSourceClippedToTheTarget) {
    const QPoint at = GetParam();
    const Bitmap source = PatternBitmap(6, 5);
    Bitmap target(10, 8);
    target.GetCanvas().Draw(at.x(), at.y(), source);
    for (int y = 0; y < target.Height(); ++y)
        for (int x = 0; x < target.Width(); ++x) {
            // Works backwards from the target: with the source drawn at (-3, -2), target pixel (0,
            // 0) shows source pixel (3, 2).
            const QPoint inSource = QPoint(x, y) - at;
            const QRgb expected = source.Image().rect().contains(inSource)
                                      ? source.Image().pixel(inSource)
                                      : qRgb(255, 255, 255);
            ASSERT_EQ(target.Image().pixel(x, y), expected) << "pixel " << x << ", " << y;
        }
}

// (-6, 0) and (10, 8) put the source just past the left edge and the lower right corner, so
// nothing may be copied. (7, 6) leaves three columns and two rows inside.
INSTANTIATE_TEST_SUITE_P(Offsets, DrawTest,
                         testing::Values(QPoint(0, 0), QPoint(2, 1), QPoint(-3, -2), QPoint(7, 6),
                                         QPoint(-6, 0), QPoint(10, 8)));

TEST(DrawTest, DrawingABitmapIntoItselfReadsTheOldPixels) {
    Bitmap bitmap = PatternBitmap(8, 8);
    const Bitmap before = bitmap;
    // Source and target overlap here. Old (3, 3) is written to (5, 5), and old (5, 5) to (7, 7),
    // so copying pixel by pixel in place from the top left would pass on values already
    // overwritten.
    bitmap.GetCanvas().Draw(2, 2, bitmap);
    EXPECT_EQ(bitmap.Image().pixel(2, 2), before.Image().pixel(0, 0));
    EXPECT_EQ(bitmap.Image().pixel(7, 7), before.Image().pixel(5, 5));
}

TEST(BitmapTest, CopiesAreIndependentAndAssignmentReportsTheWholePicture) {
    Bitmap first(4, 4);
    Bitmap second(2, 2);
    std::vector<QRect> changes;
    second.SetChangeHandler([&](const QRect& area) { changes.push_back(area); });
    // The target gives up its 2 by 2 size for the source's 4 by 4, yet keeps its own change
    // handler.
    second = first;
    EXPECT_EQ(second.Width(), 4);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0], QRect(0, 0, 4, 4));
    // Must neither show in the second bitmap nor reach its handler: the final count of two
    // consists of the assignment and the blue pixel below.
    first.GetCanvas().SetPixel(1, 1, QColor(Qt::red).rgb());
    EXPECT_EQ(second.GetCanvas().Pixel(1, 1), QColor(Qt::white).rgb());
    second.GetCanvas().SetPixel(2, 2,
                                QColor(Qt::blue).rgb()); // still reported through its own handler
    EXPECT_EQ(changes.size(), 2u);
}

// A copy shares its original's pixels until one of the two is written; whichever is
// written, by whichever way and however the copy was made, the other keeps its pixels.
TEST(BitmapTest, AWriteToACopyOrItsOriginalReachesOnlyThatPicture) {
    enum class Made { ByConstruction, ByAssignment };
    enum class Written { Copy, Original };
    enum class Through { Canvas, Image };
    for (Made made : {Made::ByConstruction, Made::ByAssignment})
        for (Written written : {Written::Copy, Written::Original})
            for (Through through : {Through::Canvas, Through::Image}) {
                SCOPED_TRACE(testing::Message() << "made " << static_cast<int>(made) << ", written "
                                                << static_cast<int>(written) << ", through "
                                                << static_cast<int>(through));
                Bitmap original = PatternBitmap(6, 5);
                // copy() makes a deep copy at once, so this reference shares no pixels with the
                // bitmaps under test and cannot change along with them.
                const QImage pattern = original.Image().copy();
                Bitmap assigned(1, 1);
                if (made == Made::ByAssignment)
                    assigned = original;
                // Made in the assignment rounds too, where it is one more holder of the same
                // pixels while the copy under test is the assigned bitmap.
                Bitmap constructed(original);
                Bitmap& copy = made == Made::ByAssignment ? assigned : constructed;
                Bitmap& target = written == Written::Copy ? copy : original;
                // Being const, this reference reaches the picture only through the read-only
                // Image(), so looking at it counts as no write.
                const Bitmap& other = written == Written::Copy ? original : copy;
                constexpr QRgb Red = qRgb(255, 0, 0);
                // Both ways of writing need the check, since each has to part the shared pixels
                // before changing one.
                if (through == Through::Canvas)
                    target.GetCanvas().SetPixel(3, 2, Red);
                else
                    target.Image().setPixel(3, 2, Red);
                EXPECT_EQ(target.Image().pixel(3, 2), Red);
                // Compares the whole picture, so a stray change anywhere in it would show.
                EXPECT_EQ(other.Image(), pattern);
            }
}

TEST(BitmapTest, ConvertsAnyImageToThirtyTwoBitRgb) {
    QImage indexed(3, 2, QImage::Format_Indexed8);
    // The table has one entry and each pixel holds index 0, so the conversion has to look the
    // colour up; taking the index for a colour would give black.
    indexed.setColorTable({qRgb(1, 2, 3)});
    indexed.fill(0);
    Bitmap bitmap(indexed);
    EXPECT_EQ(bitmap.Image().format(), QImage::Format_RGB32);
    EXPECT_EQ(bitmap.GetCanvas().Pixel(2, 1), qRgb(1, 2, 3));
}

} // namespace
