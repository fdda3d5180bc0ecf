#pragma once

// The 988 × 590 title and information picture: black text on white, set like a printed
// page with a headline, a rule and two justified columns explaining the model, worded
// in the given language.

#include "pictures/picture_language.h"

#include <QImage>

QImage DrawTitlePicture(PictureLanguage language);
