#pragma once

// Where every control of the lesson stands, in its parent's coordinates: one table that
// both faces place their controls from (the Qt window through window/layout_places.h,
// the web page through the places its build writes from this table), and that the tests
// read, so a control is moved in one place. Plain C++, no Qt.

#include <array>
#include <stdexcept>
#include <string_view>

// How a row's place is given.
enum class PlaceShape {
    Box,    // a rectangle: the control's top-left corner and size
    Spot,   // a label's top-left corner; the label sizes itself to its text
    Extent, // a size alone: an area the window must offer
};

// What a row stands for.
enum class ControlKind {
    Area,      // the window's extents
    Panel,     // a bevelled panel that holds controls
    Button,    // a push button
    Choice,    // a radio button of a group
    CheckBox,  // a check box
    Slider,    // the speed bar
    Label,     // a text the user reads
    DateField, // a read-only field of the date
    Picture,   // an image: the sky, the chart, the title page
};

// Which faces show a row.
enum class Faces {
    Both,
    Desktop, // the window's own areas, and what the page does not show yet
    Page,    // what only the browser shows
};

struct ControlPlace {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct ControlPlaceRow {
    std::string_view name;
    ControlKind kind;
    // The name of the row whose area holds this one; empty for the window's own.
    std::string_view parent;
    PlaceShape shape;
    ControlPlace place;
    Faces faces = Faces::Both;
};

namespace control_places {

using enum ControlKind;
using enum PlaceShape;
using enum Faces;

inline constexpr std::array Rows = {
    // The client area of the restored window, in desktop coordinates: as wide as the
    // panels.
    ControlPlaceRow{"RestoredWindow", Area, "", Box, {115, 190, 1021, 938}, Desktop},
    // Every panel with the backdrop's margin around it: what the restored window shows
    // at least where the screen has room for it.
    ControlPlaceRow{"PanelsExtent", Area, "", Extent, {0, 0, 1021, 717}, Desktop},
    // The lesson: every panel and the sky's legend beneath them, with the backdrop's
    // margin. Full screen enlarges it to the largest size at which it fits the screen.
    ControlPlaceRow{"LessonExtent", Area, "", Extent, {0, 0, 1021, 730}, Desktop},

    // The panels, in the window.
    ControlPlaceRow{"SkyPanel", Panel, "", Box, {8, 8, 500, 700}},
    ControlPlaceRow{"RunPanel", Panel, "", Box, {512, 8, 265, 241}},
    ControlPlaceRow{"DatePanel", Panel, "", Box, {784, 10, 228, 239}},
    ControlPlaceRow{"OrbitViewPanel", Panel, "", Box, {512, 256, 265, 105}},
    ControlPlaceRow{"PrecessionPanel", Panel, "", Box, {784, 256, 228, 105}},
    ControlPlaceRow{"ChartPanel", Panel, "", Box, {512, 368, 500, 340}},
    ControlPlaceRow{"TitlePanel", Panel, "", Box, {8, 8, 1009, 705}},
    // The measurements' legend, on the window just beneath the sky.
    ControlPlaceRow{"SkyLegend", Label, "", Spot, {8, 714}, Desktop},

    ControlPlaceRow{"SkyView", Picture, "SkyPanel", Box, {0, 0, 500, 700}},

    ControlPlaceRow{"OneRevolutionButton", Button, "RunPanel", Box, {16, 16, 113, 25}},
    ControlPlaceRow{"ManyRevolutionsButton", Button, "RunPanel", Box, {136, 16, 113, 25}},
    ControlPlaceRow{"InvertButton", Button, "RunPanel", Box, {52, 48, 161, 25}},
    ControlPlaceRow{"NewButton", Button, "RunPanel", Box, {52, 80, 75, 25}},
    ControlPlaceRow{"PauseOrResumeButton", Button, "RunPanel", Box, {138, 80, 75, 25}},
    ControlPlaceRow{"InfoButton", Button, "RunPanel", Box, {52, 112, 75, 25}},
    ControlPlaceRow{"EndButton", Button, "RunPanel", Box, {138, 112, 75, 25}},
    ControlPlaceRow{"ChartShownButton", Choice, "RunPanel", Box, {16, 160, 113, 17}},
    ControlPlaceRow{"ChartHiddenButton", Choice, "RunPanel", Box, {112, 160, 137, 17}},
    ControlPlaceRow{"SpeedLabel", Label, "RunPanel", Spot, {16, 192}},
    ControlPlaceRow{"SpeedBar", Slider, "RunPanel", Box, {16, 213, 233, 12}},
    // The speed bar's position as days a second, beneath the bar and ending with it, in
    // the panel's last line above its bevel.
    ControlPlaceRow{"SpeedFigure", Label, "RunPanel", Box, {89, 225, 160, 15}},

    ControlPlaceRow{"DateLabel", Label, "DatePanel", Spot, {24, 8}},
    ControlPlaceRow{"DayLabel", Label, "DatePanel", Spot, {24, 40}},
    ControlPlaceRow{"MonthLabel", Label, "DatePanel", Spot, {80, 40}},
    ControlPlaceRow{"YearLabel", Label, "DatePanel", Spot, {136, 40}},
    ControlPlaceRow{"DayField", DateField, "DatePanel", Box, {24, 57, 41, 22}},
    ControlPlaceRow{"MonthField", DateField, "DatePanel", Box, {80, 57, 41, 22}},
    ControlPlaceRow{"YearField", DateField, "DatePanel", Box, {136, 57, 57, 22}},
    ControlPlaceRow{"StopAtTodayBox", CheckBox, "DatePanel", Box, {24, 118, 161, 35}},
    ControlPlaceRow{"DateStopResumeButton", Button, "DatePanel", Box, {24, 153, 161, 22}},
    ControlPlaceRow{"MeasurementsBox", CheckBox, "DatePanel", Box, {24, 196, 161, 17}},
    // The browser's button that downloads the picture of the sky and the chart, beneath
    // the date fields (the desktop saves it with Ctrl+S).
    ControlPlaceRow{"SavePictureButton", Button, "DatePanel", Box, {24, 90, 161, 22}, Page},

    ControlPlaceRow{"OrbitViewLabel", Label, "OrbitViewPanel", Spot, {92, 8}},
    ControlPlaceRow{"OrbitHiddenButton", Choice, "OrbitViewPanel", Box, {16, 32, 153, 17}},
    ControlPlaceRow{"OrbitShownButton", Choice, "OrbitViewPanel", Box, {16, 56, 145, 17}},
    ControlPlaceRow{"OrbitWithCoordinatesButton", Choice, "OrbitViewPanel", Box, {16, 80, 241, 17}},

    ControlPlaceRow{"PrecessionLabel", Label, "PrecessionPanel", Spot, {16, 8}},
    ControlPlaceRow{"PrecessionOnButton", Choice, "PrecessionPanel", Box, {16, 40, 49, 17}},
    ControlPlaceRow{"PrecessionOffButton", Choice, "PrecessionPanel", Box, {16, 64, 49, 17}},

    // The chart lies below the caption strip.
    ControlPlaceRow{"ChartLabel", Label, "ChartPanel", Spot, {176, 8}},
    // The measurements' legend, in two lines left of the chart's caption.
    ControlPlaceRow{"ChartLegend", Label, "ChartPanel", Spot, {8, 3}, Desktop},
    ControlPlaceRow{"ChartView", Picture, "ChartPanel", Box, {0, 33, 500, 306}},

    ControlPlaceRow{"TitlePicture", Picture, "TitlePanel", Box, {10, 24, 988, 590}},
    ControlPlaceRow{"CreditLabel", Label, "TitlePanel", Spot, {840, 680}},
    ControlPlaceRow{"SimulationButton", Button, "TitlePanel", Box, {432, 644, 137, 33}},
};

// The row named `name`. Used in a constant expression, a name missing from the table
// fails the build.
constexpr const ControlPlaceRow& Row(std::string_view name) {
    for (const ControlPlaceRow& row : Rows)
        if (row.name == name)
            return row;
    throw std::out_of_range("no control place of that name");
}

// The place of the row named `name`, which must have the given shape.
constexpr ControlPlace Of(std::string_view name, PlaceShape shape) {
    const ControlPlaceRow& row = Row(name);
    if (row.shape != shape)
        throw std::invalid_argument("the control's place has another shape");
    return row.place;
}

} // namespace control_places
