#pragma once

// The 988 × 590 title and information picture: black text on white, set like a printed
// page with a headline, a rule and two justified columns explaining the model, worded
// in the given language. At another scale the page is that many times as large, set
// anew at that size.

#include "pictures/picture_language.h"

#include <QImage>
#include <QString>

QImage DrawTitlePicture(PictureLanguage language, double scale = 1.0);

// The page as HTML for a web browser, to go inside the element that `pageSelector`
// (a CSS selector) names: the same texts, formulas and layout, as text a reader can
// select and a screen reader can read.
QString TitlePageHtml(PictureLanguage language, const QString& pageSelector);
