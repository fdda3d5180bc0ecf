#pragma once

// The pictures built into the program, embedded as Qt resources. Every one carries
// lettering (the skies at least the black hole's label) and comes in every picture
// language.

#include "pictures/picture_language.h"

#include <QImage>

enum class BuiltInPicture {
    PlainSky,      // 500 × 700
    OrbitSky,      // 500 × 700
    CoordinateSky, // 500 × 700
    VelocityChart, // 500 × 306
    Title,         // 988 × 590
};

// The picture as stored, converted to QImage::Format_RGB32.
QImage LoadBuiltInPicture(BuiltInPicture which, PictureLanguage language = PictureLanguage::German);
