#pragma once

// The whole X screen, read back with ImageMagick's import through a PNG file, or
// straight from the X server where a test follows the screen from moment to moment.

#include <QImage>
#include <string>

// Null when import fails. Format_RGB32, so pixels compare with qRgb values.
QImage TakeScreenshot(const std::string& pngFile);

typedef struct _XDisplay Display;

// The root window's pixels from the X server (a few milliseconds at 1920 × 1080, where
// import takes a few hundred). Null where they cannot be read.
QImage GrabScreen(Display* display);
