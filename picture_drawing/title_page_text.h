#pragma once

// The wording of the title picture in each picture language, as HTML fragments for
// Qt's rich text: inline markup only (italic symbols, the bold run-in heading, soft
// hyphens that even out the justified lines); the page's layout adds the paragraphs.

#include "pictures/picture_language.h"

#include <array>

struct OrbitalElementText {
    const char* label;
    const char* value;
};

struct TitlePageText {
    const char* headline;
    // Left column: the paragraphs that lead up to the position formulas.
    std::array<const char*, 3> introduction;
    // Right column: the sentence that the differential equation completes, and the
    // paragraph that follows the equation.
    const char* angleEquationLead;
    const char* apparentOrbit;
    const char* elementsHeading;
    std::array<OrbitalElementText, 8> elements;
    const char* galacticCentreDistance;
};

const TitlePageText& TitlePageTextFor(PictureLanguage language);
