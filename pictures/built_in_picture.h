#pragma once

// The pictures built into the program. Every one carries lettering (the skies at least
// the black hole's label) and comes in every picture language. Plain C++: the window's
// Qt images are in window/built_in_pictures.h.

#include "pictures/picture_language.h"

#include <span>

enum class BuiltInPicture {
    PlainSky,      // 500 × 700
    OrbitSky,      // 500 × 700
    CoordinateSky, // 500 × 700
    VelocityChart, // 500 × 306
    Title,         // 988 × 590
};

// The picture's file as embedded: a BMP file that DecodeBmp (pictures/bmp_decoding.h)
// reads. Empty for the title picture, a JPEG file that only the Qt images carry.
std::span<const unsigned char> BuiltInPictureBytes(BuiltInPicture which, PictureLanguage language);
