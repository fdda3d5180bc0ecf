#pragma once

// The pictures' lettering in the language of the window's texts.

#include "lesson/interface_language.h"
#include "pictures/picture_language.h"

inline PictureLanguage LetteringOf(InterfaceLanguage language) {
    return language == InterfaceLanguage::English ? PictureLanguage::English
                                                  : PictureLanguage::German;
}
