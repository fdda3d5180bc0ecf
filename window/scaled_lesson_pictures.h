#pragma once

// The lesson's sky and chart pictures at a scale: at 1 the built-in pictures, otherwise
// drawn anew at that scale from the orbit model, with lines and lettering as thick,
// relative to the picture, as at 1.

#include "lesson/image.h"
#include "lesson/sky_view.h"
#include "pictures/picture_language.h"

#include <QImage>

SkyPictures ScaledSkyPictures(PictureLanguage lettering, double scale);
Image ScaledChartPicture(PictureLanguage lettering, double scale);
// The title page's picture, set anew at the scale.
QImage ScaledTitlePicture(PictureLanguage lettering, double scale);

// Everything the lesson shows as a picture, at one scale.
struct LessonPictures {
    SkyPictures sky;
    Image chart;
    QImage title;
};

// The three drawn side by side on threads of their own: at a projector's scale each
// takes a good part of a second, and the window waits for all of them.
LessonPictures DrawLessonPictures(PictureLanguage lettering, double scale);
