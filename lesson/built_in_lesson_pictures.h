#pragma once

// The built-in pictures the lesson draws on, decoded from the bytes embedded in the
// program, with lettering in the given language.

#include "lesson/image.h"
#include "lesson/sky_view.h"
#include "pictures/picture_language.h"

SkyPictures BuiltInSkyPictures(PictureLanguage lettering);
Image BuiltInChartPicture(PictureLanguage lettering);
