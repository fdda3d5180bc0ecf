/*
 * Any language other than English gets the German lettering.
 */
#include "window/picture_lettering.h"

#include "platform/interface_language.h"

PictureLanguage LetteringOf(const QString& language) {
    return language == EnglishLanguage ? PictureLanguage::English : PictureLanguage::German;
}
