#pragma once

// The three 500 × 700 sky backgrounds, black drawings on white: the focus marker with
// its label; in addition the orbit; in addition a coordinate system in arcseconds
// whose zero lies on the focus. The lettering is in the given language.

#include "pictures/picture_language.h"

#include <QImage>

struct SkyPictureSet {
    QImage plain;
    QImage orbit;
    QImage coordinates;
};

// The three pictures drawn at `scale` (simulation/drawing_scale.h), each round(500 s) ×
// round(700 s): lines and lettering as thick, relative to the picture, as at 1 ×, the
// fonts at s times their pixel size, and no colour but the 1 × pictures' own. At 1 ×
// they are the built-in pictures. Throws std::invalid_argument for a scale outside
// DrawingScale's range and std::runtime_error if a font is not installed.
SkyPictureSet DrawSkyPictures(PictureLanguage language, double scale);
