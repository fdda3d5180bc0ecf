#pragma once

// The lesson's places (lesson/control_places.h) as Qt's rectangles, points and sizes:
// the panels place their controls from these, and the tests read them.

#include "lesson/control_places.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <string_view>

namespace places {

constexpr QRect Box(std::string_view name) {
    const ControlPlace place = control_places::Of(name, PlaceShape::Box);
    return {place.x, place.y, place.width, place.height};
}
constexpr QPoint Spot(std::string_view name) {
    const ControlPlace place = control_places::Of(name, PlaceShape::Spot);
    return {place.x, place.y};
}
constexpr QSize Extent(std::string_view name) {
    const ControlPlace place = control_places::Of(name, PlaceShape::Extent);
    return {place.width, place.height};
}

inline constexpr QRect RestoredWindow = Box("RestoredWindow");
inline constexpr QSize PanelsExtent = Extent("PanelsExtent");
inline constexpr QSize LessonExtent = Extent("LessonExtent");
// What a screen must hold for the whole window: the restored window's client area and
// all of every panel.
inline constexpr QSize WholeWindow = RestoredWindow.size().expandedTo(PanelsExtent);
inline constexpr QRect SkyPanel = Box("SkyPanel");
inline constexpr QRect RunPanel = Box("RunPanel");
inline constexpr QRect DatePanel = Box("DatePanel");
inline constexpr QRect OrbitViewPanel = Box("OrbitViewPanel");
inline constexpr QRect PrecessionPanel = Box("PrecessionPanel");
inline constexpr QRect ChartPanel = Box("ChartPanel");
inline constexpr QRect TitlePanel = Box("TitlePanel");
inline constexpr QPoint SkyLegend = Spot("SkyLegend");
inline constexpr QRect SkyView = Box("SkyView");
inline constexpr QRect OneRevolutionButton = Box("OneRevolutionButton");
inline constexpr QRect ManyRevolutionsButton = Box("ManyRevolutionsButton");
inline constexpr QRect InvertButton = Box("InvertButton");
inline constexpr QRect NewButton = Box("NewButton");
inline constexpr QRect PauseOrResumeButton = Box("PauseOrResumeButton");
inline constexpr QRect InfoButton = Box("InfoButton");
inline constexpr QRect EndButton = Box("EndButton");
inline constexpr QRect ChartShownButton = Box("ChartShownButton");
inline constexpr QRect ChartHiddenButton = Box("ChartHiddenButton");
inline constexpr QPoint SpeedLabel = Spot("SpeedLabel");
inline constexpr QRect SpeedBar = Box("SpeedBar");
inline constexpr QRect SpeedFigure = Box("SpeedFigure");
inline constexpr QPoint DateLabel = Spot("DateLabel");
inline constexpr QPoint DayLabel = Spot("DayLabel");
inline constexpr QPoint MonthLabel = Spot("MonthLabel");
inline constexpr QPoint YearLabel = Spot("YearLabel");
inline constexpr QRect DayField = Box("DayField");
inline constexpr QRect MonthField = Box("MonthField");
inline constexpr QRect YearField = Box("YearField");
inline constexpr QRect StopAtTodayBox = Box("StopAtTodayBox");
inline constexpr QRect DateStopResumeButton = Box("DateStopResumeButton");
inline constexpr QRect MeasurementsBox = Box("MeasurementsBox");
inline constexpr QRect SavePictureButton = Box("SavePictureButton");
inline constexpr QPoint OrbitViewLabel = Spot("OrbitViewLabel");
inline constexpr QRect OrbitHiddenButton = Box("OrbitHiddenButton");
inline constexpr QRect OrbitShownButton = Box("OrbitShownButton");
inline constexpr QRect OrbitWithCoordinatesButton = Box("OrbitWithCoordinatesButton");
inline constexpr QPoint PrecessionLabel = Spot("PrecessionLabel");
inline constexpr QRect PrecessionOnButton = Box("PrecessionOnButton");
inline constexpr QRect PrecessionOffButton = Box("PrecessionOffButton");
inline constexpr QPoint ChartLabel = Spot("ChartLabel");
inline constexpr QPoint ChartLegend = Spot("ChartLegend");
inline constexpr QRect ChartView = Box("ChartView");
inline constexpr QRect TitlePicture = Box("TitlePicture");
inline constexpr QPoint CreditLabel = Spot("CreditLabel");
inline constexpr QRect SimulationButton = Box("SimulationButton");

} // namespace places
