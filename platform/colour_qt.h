#pragma once

// Conversions between the program's colour numbers ($00BBGGRR) and Qt's colours.

#include "platform/colour_value.h"

#include <QColor>
#include <QRgb>

QColor ToQColor(ColourValue colour);

// An opaque pixel value (0xffRRGGBB) as stored in QImage::Format_RGB32.
QRgb ToQRgb(ColourValue colour);

// The colour number of a pixel value; its alpha byte is ignored.
ColourValue FromQRgb(QRgb rgb);
