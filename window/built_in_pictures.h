#pragma once

// The built-in pictures (pictures/built_in_picture.h) as Qt images, from the files
// embedded as Qt resources.

#include "pictures/built_in_picture.h"

#include <QImage>

// The picture as stored, converted to QImage::Format_RGB32.
QImage LoadBuiltInPicture(BuiltInPicture which, PictureLanguage language = PictureLanguage::German);
