#pragma once

// The whole-number scale at which the program draws on each screen. A desktop scaled to
// 125 % or 150 % would have Qt draw every pixel as 1.25 or 1.5 pixels and blur the
// one-pixel orbit, grid and lettering; a desktop's 200 % on a small screen would push the
// lower panels off it. So the scale is the largest whole number, not above the desktop's
// own factor, at which the whole designed window fits the screen's available area, and
// Qt's idea of the screen's dpi stays at 96, so that text and the style's indicators and
// arrows come out as at 100 % whatever the scale.

#include <QSize>
#include <QString>
#include <vector>

// A screen as the desktop scales it: its name, the desktop's factor (1.5 at 150 %) and
// its available area in device pixels.
struct ScaledScreen {
    QString name;
    double desktopFactor = 1.0;
    QSize availableDevicePixels;
};

// The largest whole number not above `desktopFactor` at which `designedSize` fits into
// `availableDevicePixels`; at least 1.
int WholeNumberScale(double desktopFactor, QSize availableDevicePixels, QSize designedSize);

// QT_SCREEN_SCALE_FACTORS for these screens: "name=factor" entries, separated by ';',
// for the screens drawn at more than 1; empty when every screen is drawn at 1.
QString ScreenScaleFactors(const std::vector<ScaledScreen>& screens, QSize designedSize);

// Before the application object exists: on X11, asks the screens for the desktop's
// factors through a short-lived Qt application and sets the environment so that the
// application draws at the whole-number scale of each screen at 96 dpi. Leaves the
// user's explicit QT_SCALE_FACTOR, QT_SCREEN_SCALE_FACTORS, QT_FONT_DPI and
// QT_ENABLE_HIGHDPI_SCALING alone, and other platforms (Wayland, offscreen) to Qt.
void ChooseWholeNumberScale(QSize designedSize);
