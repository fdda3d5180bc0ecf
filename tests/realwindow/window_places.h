#pragma once

// Where the main window's controls stand on the screen. On a bare X server the window
// fills the screen from its top-left corner, so window and screen coordinates agree;
// each control stands at its place in the layout table, inside its panel.

#include "window/layout_places.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <algorithm>
#include <cmath>

namespace place {

// In full screen the lesson grows to the largest size at which it fits the screen, and
// stands in the screen's middle: the scale, and where a point of the designed window
// stands on the screen then.
inline double FullScreenScale(QSize screen) {
    return std::max(1.0,
                    std::min(static_cast<double>(screen.width()) / places::LessonExtent.width(),
                             static_cast<double>(screen.height()) / places::LessonExtent.height()));
}

inline QPoint InFullScreen(QSize screen, QPoint designed) {
    const double scale = FullScreenScale(screen);
    const auto scaled = [scale](int length) {
        return static_cast<int>(std::lround(length * scale));
    };
    const QPoint lesson((screen.width() - scaled(places::LessonExtent.width())) / 2,
                        (screen.height() - scaled(places::LessonExtent.height())) / 2);
    return lesson + QPoint(scaled(designed.x()), scaled(designed.y()));
}

inline const QRect TitlePanel = places::TitlePanel;
inline const QPoint SkyPanel = places::SkyPanel.topLeft();
inline const QPoint RunPanel = places::RunPanel.topLeft();
inline const QPoint DatePanel = places::DatePanel.topLeft();
inline const QPoint ChartPanel = places::ChartPanel.topLeft();
inline const QPoint OrbitViewPanel = places::OrbitViewPanel.topLeft();

inline QRect In(QPoint panel, const QRect& control) {
    return control.translated(panel);
}

inline const QRect Simulation = In(TitlePanel.topLeft(), places::SimulationButton);
inline const QRect OneRevolution = In(RunPanel, places::OneRevolutionButton);
inline const QRect ManyRevolutions = In(RunPanel, places::ManyRevolutionsButton);
inline const QRect PauseOrContinue = In(RunPanel, places::PauseOrResumeButton);
inline const QRect End = In(RunPanel, places::EndButton);
// The days a second the speed bar gives, as measured on the machine: it differs from one
// start of the program to the next.
inline const QRect SpeedFigure = In(RunPanel, places::SpeedFigure);
inline const QRect New = In(RunPanel, places::NewButton);
inline const QRect Info = In(RunPanel, places::InfoButton);
inline const QRect SpeedBar = In(RunPanel, places::SpeedBar);
inline const QRect VelocityCurve = In(RunPanel, places::ChartShownButton);
inline const QRect NoVelocityCurve = In(RunPanel, places::ChartHiddenButton);
inline const QRect OrbitWithCoordinates = In(OrbitViewPanel, places::OrbitWithCoordinatesButton);
inline const QRect DayField = In(DatePanel, places::DayField);
inline const QRect MonthField = In(DatePanel, places::MonthField);
inline const QRect YearField = In(DatePanel, places::YearField);
inline const QRect StopAtToday = In(DatePanel, places::StopAtTodayBox);
inline const QRect DateContinue = In(DatePanel, places::DateStopResumeButton);
inline const QRect Measurements = In(DatePanel, places::MeasurementsBox);
inline const QRect InvertColours = In(RunPanel, places::InvertButton);

// The views: the sky view fills the sky panel, the chart lies below the chart panel's
// caption strip.
inline const QRect SkyView = In(SkyPanel, places::SkyView);
inline const QRect ChartView = In(ChartPanel, places::ChartView);

// The window's useful area: every panel with the backdrop's margin around them.
inline const QRect UsefulArea(0, 0, 1021, 717);

// A point a few pixels inside the speed bar's right end: its right arrow.
inline QPoint SpeedBarRightEnd() {
    return {SpeedBar.right() - 3, SpeedBar.center().y()};
}

} // namespace place
