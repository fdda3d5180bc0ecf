// The table of places both faces place their controls from: every name once, every
// control inside the panel that holds it, every panel inside the lesson.

#include "lesson/control_places.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

namespace {

// The right and bottom edges a row reaches (a spot reaches its own corner).
int RightEdge(const ControlPlaceRow& row) {
    return row.place.x + row.place.width;
}
int BottomEdge(const ControlPlaceRow& row) {
    return row.place.y + row.place.height;
}

TEST(ControlPlaces, EveryNameOnce) {
    std::set<std::string_view> names;
    for (const ControlPlaceRow& row : control_places::Rows)
        EXPECT_TRUE(names.insert(row.name).second) << row.name;
}

TEST(ControlPlaces, EveryControlLiesInsideThePanelThatHoldsIt) {
    for (const ControlPlaceRow& row : control_places::Rows) {
        if (row.parent.empty())
            continue;
        SCOPED_TRACE(std::string(row.name));
        const ControlPlaceRow& panel = control_places::Row(row.parent);
        EXPECT_EQ(panel.kind, ControlKind::Panel);
        EXPECT_GE(row.place.x, 0);
        EXPECT_GE(row.place.y, 0);
        EXPECT_LE(RightEdge(row), panel.place.width);
        EXPECT_LE(BottomEdge(row), panel.place.height);
    }
}

TEST(ControlPlaces, EveryPanelAndTheSkysLegendLieInsideTheLesson) {
    const ControlPlace lesson = control_places::Of("LessonExtent", PlaceShape::Extent);
    for (const ControlPlaceRow& row : control_places::Rows) {
        if (!row.parent.empty() || row.kind == ControlKind::Area)
            continue;
        SCOPED_TRACE(std::string(row.name));
        EXPECT_LE(RightEdge(row), lesson.width);
        EXPECT_LT(row.place.y, lesson.height);
        EXPECT_LE(BottomEdge(row), lesson.height);
    }
}

TEST(ControlPlaces, ANameAsksForItsShape) {
    EXPECT_EQ(control_places::Of("RunPanel", PlaceShape::Box).width, 265);
    EXPECT_THROW(control_places::Of("RunPanel", PlaceShape::Spot), std::invalid_argument);
    EXPECT_THROW(control_places::Row("NoSuchControl"), std::out_of_range);
}

} // namespace
