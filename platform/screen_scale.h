#pragma once

// The whole-number scale at which the program draws. A desktop scaled to 125 % or 150 %
// would have Qt draw every pixel as 1.25 or 1.5 pixels and blur the one-pixel orbit, grid
// and lettering; a desktop's 200 % on a small screen would push the lower panels off it.
// So the scale is the largest whole number, not above the desktop's own factor, at which
// the whole designed window fits the screen's available area, and Qt's idea of the
// screen's dpi stays at 96, so that text and the style's indicators and arrows come out
// as at 100 % whatever the scale.

#include <QByteArray>
#include <QSize>
#include <optional>

// The largest whole number not above `desktopFactor` at which `designedSize` fits into
// `availableDevicePixels`; at least 1.
int WholeNumberScale(double desktopFactor, QSize availableDevicePixels, QSize designedSize);

// The dpi a desktop puts into the X resources (the root window's RESOURCE_MANAGER
// property, lines such as "Xft.dpi:\t144"); nothing where it sets none or no sensible
// one.
std::optional<int> XftDpi(const QByteArray& resources);

// Before the application object exists: on X11, reads the desktop's factor (Xft.dpi / 96)
// and the available area (the work area, else the whole screen) from the X server and
// sets the environment so that Qt draws at the whole-number scale at 96 dpi. Leaves the
// user's explicit QT_SCALE_FACTOR, QT_SCREEN_SCALE_FACTORS, QT_FONT_DPI and
// QT_ENABLE_HIGHDPI_SCALING alone, and other platforms (Wayland, offscreen) to Qt.
void ChooseWholeNumberScale(QSize designedSize);
