#pragma once

// Where the main window's controls stand on the screen. On a bare X server the window
// fills the screen from its top-left corner, so window and screen coordinates agree;
// each control is placed as designed inside its panel.

#include <QPoint>
#include <QRect>

namespace place {

inline const QRect TitlePanel(8, 8, 1009, 705);
inline const QPoint SkyPanel(8, 8);
inline const QPoint RunPanel(512, 8);
inline const QPoint DatePanel(784, 10);
inline const QPoint ChartPanel(512, 368);
inline const QPoint OrbitViewPanel(512, 256);

inline QRect In(QPoint panel, const QRect& control) {
    return control.translated(panel);
}

inline const QRect Simulation = In(TitlePanel.topLeft(), {432, 644, 137, 33});
inline const QRect OneRevolution = In(RunPanel, {16, 16, 113, 25});
inline const QRect ManyRevolutions = In(RunPanel, {136, 16, 113, 25});
inline const QRect PauseOrContinue = In(RunPanel, {138, 80, 75, 25});
inline const QRect End = In(RunPanel, {138, 112, 75, 25});
inline const QRect SpeedBar = In(RunPanel, {16, 213, 233, 12});
inline const QRect VelocityCurve = In(RunPanel, {16, 160, 113, 17});
inline const QRect OrbitWithCoordinates = In(OrbitViewPanel, {16, 80, 241, 17});
inline const QRect DayField = In(DatePanel, {24, 57, 41, 22});
inline const QRect MonthField = In(DatePanel, {80, 57, 41, 22});
inline const QRect YearField = In(DatePanel, {136, 57, 57, 22});
inline const QRect StopAtToday = In(DatePanel, {24, 118, 161, 35});
inline const QRect DateContinue = In(DatePanel, {24, 153, 161, 22});
inline const QRect Measurements = In(DatePanel, {24, 196, 161, 17});
inline const QRect InvertColours = In(RunPanel, {52, 48, 161, 25});

// The views: the sky view fills the sky panel, the chart lies below the chart panel's
// caption strip.
inline const QRect SkyView = In(SkyPanel, {0, 0, 500, 700});
inline const QRect ChartView = In(ChartPanel, {0, 33, 500, 306});

// The window's useful area: every panel with the backdrop's margin around them.
inline const QRect UsefulArea(0, 0, 1021, 717);

// A point a few pixels inside the speed bar's right end: its right arrow.
inline QPoint SpeedBarRightEnd() {
    return {SpeedBar.right() - 3, SpeedBar.center().y()};
}

} // namespace place
