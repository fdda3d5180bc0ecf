#pragma once

// The pictures built into the program, embedded as Qt resources. The coordinate sky,
// the velocity chart and the title picture carry lettering and come in every picture
// language; the plain and the orbit sky carry no words and serve every language.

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
