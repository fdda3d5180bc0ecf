#pragma once

// The window's layout: where every control stands, in its parent's coordinates. The
// panels place their controls from this table, and the tests read it, so a control is
// moved in one place.

#include <QPoint>
#include <QRect>
#include <QSize>

namespace places {

// The client area of the restored window, in desktop coordinates: as wide as the
// panels.
inline constexpr QRect RestoredWindow(115, 190, 1021, 938);
// Every panel with the backdrop's margin around it: what the restored window shows at
// least where the screen has room for it.
inline constexpr QSize PanelsExtent(1021, 717);
// The lesson: every panel and the sky's legend beneath them, with the backdrop's
// margin. Full screen enlarges it to the largest size at which it fits the screen.
inline constexpr QSize LessonExtent(1021, 730);
// What a screen must hold for the whole window: the restored window's client area and
// all of every panel.
inline constexpr QSize WholeWindow = RestoredWindow.size().expandedTo(PanelsExtent);

// The panels, in the window.
inline constexpr QRect SkyPanel(8, 8, 500, 700);
inline constexpr QRect RunPanel(512, 8, 265, 241);
inline constexpr QRect DatePanel(784, 10, 228, 239);
inline constexpr QRect OrbitViewPanel(512, 256, 265, 105);
inline constexpr QRect PrecessionPanel(784, 256, 228, 105);
inline constexpr QRect ChartPanel(512, 368, 500, 340);
inline constexpr QRect TitlePanel(8, 8, 1009, 705);
// The measurements' legend, on the window just beneath the sky.
inline constexpr QPoint SkyLegend(8, 714);

// In the sky panel.
inline constexpr QRect SkyView(0, 0, 500, 700);

// In the run panel.
inline constexpr QRect OneRevolutionButton(16, 16, 113, 25);
inline constexpr QRect ManyRevolutionsButton(136, 16, 113, 25);
inline constexpr QRect InvertButton(52, 48, 161, 25);
inline constexpr QRect NewButton(52, 80, 75, 25);
inline constexpr QRect PauseOrResumeButton(138, 80, 75, 25);
inline constexpr QRect InfoButton(52, 112, 75, 25);
inline constexpr QRect EndButton(138, 112, 75, 25);
inline constexpr QRect ChartShownButton(16, 160, 113, 17);
inline constexpr QRect ChartHiddenButton(112, 160, 137, 17);
inline constexpr QPoint SpeedLabel(16, 192);
inline constexpr QRect SpeedBar(16, 213, 233, 12);
// The speed bar's position as days a second, beneath the bar and ending with it, in the
// panel's last line above its bevel.
inline constexpr QRect SpeedFigure(89, 225, 160, 15);

// In the date panel.
inline constexpr QPoint DateLabel(24, 8);
inline constexpr QPoint DayLabel(24, 40);
inline constexpr QPoint MonthLabel(80, 40);
inline constexpr QPoint YearLabel(136, 40);
inline constexpr QRect DayField(24, 57, 41, 22);
inline constexpr QRect MonthField(80, 57, 41, 22);
inline constexpr QRect YearField(136, 57, 57, 22);
inline constexpr QRect StopAtTodayBox(24, 118, 161, 35);
inline constexpr QRect DateStopResumeButton(24, 153, 161, 22);
inline constexpr QRect MeasurementsBox(24, 196, 161, 17);
// The browser's button that downloads the picture of the sky and the chart, beneath the
// date fields (the desktop saves it with Ctrl+S).
inline constexpr QRect SavePictureButton(24, 90, 161, 22);

// In the orbit-view panel.
inline constexpr QPoint OrbitViewLabel(92, 8);
inline constexpr QRect OrbitHiddenButton(16, 32, 153, 17);
inline constexpr QRect OrbitShownButton(16, 56, 145, 17);
inline constexpr QRect OrbitWithCoordinatesButton(16, 80, 241, 17);

// In the precession panel.
inline constexpr QPoint PrecessionLabel(16, 8);
inline constexpr QRect PrecessionOnButton(16, 40, 49, 17);
inline constexpr QRect PrecessionOffButton(16, 64, 49, 17);

// In the chart panel: the chart lies below the caption strip.
inline constexpr QPoint ChartLabel(176, 8);
// The measurements' legend, in two lines left of the chart's caption.
inline constexpr QPoint ChartLegend(8, 3);
inline constexpr QRect ChartView(0, 33, 500, 306);

// In the title panel.
inline constexpr QRect TitlePicture(10, 24, 988, 590);
inline constexpr QPoint CreditLabel(840, 680);
inline constexpr QRect SimulationButton(432, 644, 137, 33);

} // namespace places
