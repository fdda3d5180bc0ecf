#pragma once

// The lesson's pictures for the web page, decoded from their compact form.

#include "lesson/image.h"
#include "lesson/sky_view.h"
#include "pictures/picture_language.h"

SkyPictures WebSkyPictures(PictureLanguage lettering);
Image WebChartPicture(PictureLanguage lettering);
