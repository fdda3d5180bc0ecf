// The window that is not maximised: at its designed place where its frame lies inside
// the screen's available area, otherwise moved, and shrunk only where it is larger, but
// never below the size that shows all it holds where the screen has that.

#include "platform/window_placement.h"

#include <gtest/gtest.h>
#include <ostream>

inline std::ostream& operator<<(std::ostream& out, const QRect& r) {
    return out << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
}

namespace {

const QRect Designed(115, 190, 1021, 938);
const QSize Least(1021, 717);
const QMargins Frame(4, 30, 4, 4);

struct PlacementCase {
    const char* name;
    QRect available;
    QRect placed;
    bool frameWhole = true; // whether all of the frame fits beside it
};

class PlaceInsideTest : public testing::TestWithParam<PlacementCase> {};

TEST_P(PlaceInsideTest, KeepsTheWindowInsideTheAvailableArea) {
    const PlacementCase& c = GetParam();
    const QRect placed = PlaceInside(Designed, Least, Frame, c.available);
    EXPECT_EQ(placed, c.placed);
    EXPECT_TRUE(c.available.contains(placed)) << placed;
    EXPECT_EQ(c.available.contains(placed.marginsAdded(Frame)), c.frameWhole) << placed;
}

INSTANTIATE_TEST_SUITE_P(
    Screens, PlaceInsideTest,
    testing::Values(
        PlacementCase{"LargeEnoughKeepsTheDesignedPlace", {0, 0, 1600, 1200}, Designed},
        PlacementCase{"BottomJustReachedKeepsThePlace", {0, 0, 1280, 1132}, Designed},
        PlacementCase{"LowScreenMovesItUp", {0, 0, 1280, 1024}, {115, 82, 1021, 938}},
        PlacementCase{"PanelAtTheTop", {0, 40, 1280, 984}, {115, 82, 1021, 938}},
        PlacementCase{"NarrowScreenMovesItLeft", {0, 0, 1100, 1200}, {75, 190, 1021, 938}},
        // The frame keeps 3 of its 8 pixels across, shared out as it asks for them.
        PlacementCase{
            "JustWideEnoughKeepsTheLeastWidth", {0, 0, 1024, 1200}, {1, 190, 1021, 938}, false},
        PlacementCase{"XgaScreenKeepsTheLeastWidthAndShrinksTheHeight",
                      {0, 0, 1024, 768},
                      {1, 30, 1021, 734},
                      false},
        PlacementCase{"SecondScreenOnTheRight", {1920, 0, 1920, 1080}, {1924, 138, 1021, 938}},
        PlacementCase{"SmallerScreenShrinksIt", {0, 0, 800, 600}, {4, 30, 792, 566}}),
    [](const testing::TestParamInfo<PlacementCase>& info) { return std::string(info.param.name); });

} // namespace
