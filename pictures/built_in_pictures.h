#pragma once

// The five pictures built into the program, embedded as Qt resources.

#include <QImage>

enum class BuiltInPicture {
    PlainSky,      // Image1, 500 × 700
    OrbitSky,      // Image2, 500 × 700
    CoordinateSky, // Image3, 500 × 700
    VelocityChart, // Image6, 500 × 306
    Title,         // Image4, 988 × 590
};

// The picture as stored, converted to QImage::Format_RGB32.
QImage LoadBuiltInPicture(BuiltInPicture which);
