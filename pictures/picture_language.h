#pragma once

// The language of the lettering in the built-in pictures that carry text.

enum class PictureLanguage {
    German,
    English,
};
