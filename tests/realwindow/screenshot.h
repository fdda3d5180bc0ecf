#pragma once

// The whole X screen, read back with ImageMagick's import through a PNG file.

#include <QImage>
#include <string>

// Null when import fails. Format_RGB32, so pixels compare with qRgb values.
QImage TakeScreenshot(const std::string& pngFile);
