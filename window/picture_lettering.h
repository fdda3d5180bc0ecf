#pragma once

// The language of the pictures' lettering for the window's language.

#include "pictures/picture_language.h"

#include <QString>

PictureLanguage LetteringOf(const QString& language);
