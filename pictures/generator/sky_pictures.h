#pragma once

// The three 500 × 700 sky backgrounds, black drawings on white: the focus marker with
// its label; in addition the orbit; in addition a coordinate system in arcseconds
// whose zero lies on the focus. The lettering is in the given language.

#include "pictures/picture_language.h"

#include <QImage>

QImage DrawPlainSky(PictureLanguage language);
QImage DrawOrbitSky(PictureLanguage language);
QImage DrawCoordinateSky(PictureLanguage language);
