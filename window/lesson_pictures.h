#pragma once

// The built-in pictures the lesson draws on, with lettering in the window's language.

#include "lesson/image.h"
#include "lesson/sky_view.h"
#include "pictures/picture_language.h"

#include <QString>

PictureLanguage LetteringOf(const QString& language);

SkyPictures LoadSkyPictures(PictureLanguage lettering);
Image LoadChartPicture(PictureLanguage lettering);
