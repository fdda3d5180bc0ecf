/*
 * Turns named places into compile-time constants. Box, Spot and Extent look a name up together
 * with the shape the caller expects and keep just the numbers that shape needs; the constants
 * below pass the names in, so other code can use a C++ name that the compiler checks instead of a
 * string. Because the constants are constexpr, a lookup that cannot be settled while compiling
 * stops the build, and no start-up order matters. WholeWindow is derived from two of them and must
 * stand after both.
 */
#pragma once

// The places of the lesson's table of controls (lesson/controls.h) as Qt's rectangles,
// points and sizes, for the window's own layout and the tests.

#include "lesson/controls.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <string_view>

namespace places {

constexpr QRect Box(std::string_view name) {
    const ControlPlace place = controls::Of(name, PlaceShape::Box);
    // QRect takes left, top, width and height here, not two corners: a place of 10, 20, 30, 40
    // covers x from 10 to 39, and right() gives 39.
    return {place.x, place.y, place.width, place.height};
}
constexpr QPoint Spot(std::string_view name) {
    // A spot fixes just a top left point; the width and height of the place are dropped.
    const ControlPlace place = controls::Of(name, PlaceShape::Spot);
    return {place.x, place.y};
}
constexpr QSize Extent(std::string_view name) {
    // The reverse of Spot: the size is kept and the position dropped.
    const ControlPlace place = controls::Of(name, PlaceShape::Extent);
    return {place.width, place.height};
}

inline constexpr QRect RestoredWindow = Box("restoredWindow");
// The table of keys is centred in a rectangle of this size at the window's origin, so a change
// here moves it too. WholeWindow takes the larger width and the larger height separately: 900 by
// 800 and 1000 by 700 would give 1000 by 800.
inline constexpr QSize PanelsExtent = Extent("panelsExtent");
inline constexpr QSize LessonExtent = Extent("lessonExtent");
// What a screen must hold for the whole window: the restored window's client area and
// all of every panel.
inline constexpr QSize WholeWindow = RestoredWindow.size().expandedTo(PanelsExtent);
inline constexpr QRect SkyPanel = Box("skyPanel");
inline constexpr QRect RunPanel = Box("runPanel");
// Shares its name with the global class DatePanel, so write places::DatePanel; a using directive
// for the namespace would make the bare name ambiguous.
inline constexpr QRect DatePanel = Box("datePanel");
inline constexpr QRect OrbitViewPanel = Box("orbitViewPanel");
inline constexpr QRect PrecessionPanel = Box("precessionPanel");
inline constexpr QRect ChartPanel = Box("chartPanel");
inline constexpr QRect TitlePanel = Box("titlePanel");
inline constexpr QRect GermanButton = Box("germanButton");
inline constexpr QRect EnglishButton = Box("englishButton");
inline constexpr QPoint SkyLegend = Spot("skyLegend");
inline constexpr QRect SkyView = Box("skyView");
inline constexpr QRect OneRevolutionButton = Box("oneRevolutionButton");
inline constexpr QRect ManyRevolutionsButton = Box("manyRevolutionsButton");
inline constexpr QRect InvertButton = Box("invertButton");
inline constexpr QRect NewButton = Box("newButton");
// The constant's name and the table's name differ here: the lookup goes by "pauseButton".
inline constexpr QRect PauseOrResumeButton = Box("pauseButton");
inline constexpr QRect InfoButton = Box("infoButton");
inline constexpr QRect EndButton = Box("endButton");
inline constexpr QRect ChartShownButton = Box("chartShownButton");
inline constexpr QRect ChartHiddenButton = Box("chartHiddenButton");
inline constexpr QPoint SpeedLabel = Spot("speedLabel");
inline constexpr QRect SpeedBar = Box("speedBar");
inline constexpr QRect SpeedFigure = Box("speedFigure");
inline constexpr QPoint DateLabel = Spot("dateLabel");
inline constexpr QPoint DayLabel = Spot("dayLabel");
inline constexpr QPoint MonthLabel = Spot("monthLabel");
inline constexpr QPoint YearLabel = Spot("yearLabel");
inline constexpr QRect DayField = Box("dayField");
inline constexpr QRect MonthField = Box("monthField");
inline constexpr QRect YearField = Box("yearField");
inline constexpr QRect StopAtTodayBox = Box("stopAtTodayBox");
inline constexpr QRect DateStopResumeButton = Box("dateStopResumeButton");
inline constexpr QRect MeasurementsBox = Box("measurementsBox");
inline constexpr QRect SavePictureButton = Box("savePictureButton");
inline constexpr QPoint OrbitViewLabel = Spot("orbitViewLabel");
inline constexpr QRect OrbitHiddenButton = Box("orbitHiddenButton");
inline constexpr QRect OrbitShownButton = Box("orbitShownButton");
inline constexpr QRect OrbitWithCoordinatesButton = Box("orbitWithCoordinatesButton");
inline constexpr QPoint PrecessionLabel = Spot("precessionLabel");
inline constexpr QRect PrecessionOnButton = Box("precessionOnButton");
inline constexpr QRect PrecessionOffButton = Box("precessionOffButton");
inline constexpr QPoint ChartLabel = Spot("chartLabel");
inline constexpr QPoint ChartLegend = Spot("chartLegend");
inline constexpr QRect ChartView = Box("chartView");
inline constexpr QRect TitlePicture = Box("titlePicture");
inline constexpr QPoint CreditLabel = Spot("creditLabel");
inline constexpr QRect SimulationButton = Box("simulationButton");

} // namespace places
