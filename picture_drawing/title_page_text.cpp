/*
 * Holds the title page's wording, one complete set per picture language, and hands out the
 * matching set by reference. Both sets live as long as the program, so a caller can keep the
 * reference and the pointers in it without copying. The strings are HTML fragments that
 * title_picture.cpp reads as UTF-8 and joins to its own formulas. The introduction's last
 * paragraph therefore breaks off where the position formulas follow, and the angle sentence runs
 * through its equation into the next paragraph, which starts in lower case; a new wording must
 * keep these joints.
 */
#include "picture_drawing/title_page_text.h"

#include <stdexcept>

namespace {

const TitlePageText GermanText = {
    .headline = "Die scheinbare Bahn eines Sterns um das Schwarze Loch im Zentrum der Milchstraße",
    .introduction =
        {
            "Im Zentrum der Milchstraße sitzt ein super&shy;masse&shy;reiches Schwarzes Loch, "
            "das von vielen Sternen umkreist wird. Die Bahn eines dieser Sterne wurde in den "
            "letzten beiden Jahrzehnten astro&shy;metrisch vermessen, und zwar anhand "
            "hoch&shy;auf&shy;gelöster Infrarot&shy;aufnahmen, die seine Position am Himmel "
            "Jahr für Jahr festhalten.",
            "Dieses Programm simuliert die Bewegung des Sterns so, wie ein Beob&shy;achter auf "
            "der Erde sie sieht: Es zeigt die scheinbare Bewegung des Sterns am Himmel, in Zeit "
            "und Größe getreu den Beob&shy;achtungen. Damit eignet sich die Simulation auch für "
            "quanti&shy;tative Aus&shy;wertungen.",
            "<b>Die Berechnung der Bahn.</b> Die Simulation berechnet die Positionen des Sterns "
            "nach den Formeln",
        },
    .angleEquationLead = "Der Winkel <i>φ</i>(<i>t</i>) folgt aus der Differentialgleichung",
    .apparentOrbit =
        "die numerisch gelöst wird. Aus diesen Rech&shy;nungen ergibt sich zusammen mit der "
        "Lage der Bahn&shy;ebene im Raum und der Lage der Ellipse in dieser Ebene die scheinbare "
        "Bahn des Sterns am Himmel.",
    .elementsHeading = "Die Bahnelemente",
    .elements = {{
        {"Umlaufzeit <i>T</i>", "16,052 Jahre"},
        {"Exzentrizität <i>e</i>", "0,884"},
        {"Große Halbachse der Ellipse <i>a</i>", "0,125 Bogensekunden"},
        {"Bahnneigung <i>i</i>", "133,9°"},
        {"Winkel der Knotenlinie Ω", "318°"},
        {"Periapsiswinkel <i>ω</i>", "66,3°"},
        {"Periapsisdurchgang", "4. Mai 2002"},
        {"Schwarzschild-Präzession", "0,2° pro Umlauf"},
    }},
    .galacticCentreDistance = "Entfernung des galaktischen Zentrums: 26\u202F670 Lichtjahre",
};

const TitlePageText EnglishText = {
    .headline = "The apparent orbit of a star around the black hole at the centre of the "
                "Milky Way",
    .introduction =
        {
            "At the centre of the Milky Way sits a super&shy;massive black hole, orbited by "
            "many stars. Over the past two decades, the orbit of one of these stars has been "
            "measured astro&shy;metrically from high-resolution infra&shy;red images that "
            "record its position in the sky year after year.",
            "This program simulates the star’s motion as an ob&shy;server on Earth sees it: it "
            "shows the apparent motion of the star across the sky, true to the ob&shy;servations "
            "in both timing and scale, and so it also lends itself to quanti&shy;tative "
            "analysis.",
            "<b>Calculating the orbit.</b> The simulation calculates the star’s positions from "
            "the formulas",
        },
    .angleEquationLead = "The angle <i>φ</i>(<i>t</i>) follows from the differential equation",
    .apparentOrbit =
        "which is solved numerically. Together with the orientation of the orbital plane in "
        "space and the orientation of the ellipse within that plane, these calcu&shy;lations "
        "yield the apparent orbit of the star in the sky.",
    .elementsHeading = "The orbital elements",
    .elements = {{
        {"Orbital period <i>T</i>", "16.052 years"},
        {"Eccentricity <i>e</i>", "0.884"},
        {"Semi-major axis of the ellipse <i>a</i>", "0.125 arcseconds"},
        {"Inclination <i>i</i>", "133.9°"},
        {"Longitude of the ascending node Ω", "318°"},
        {"Argument of periapsis <i>ω</i>", "66.3°"},
        {"Periapsis passage", "4 May 2002"},
        {"Schwarzschild precession", "0.2° per revolution"},
    }},
    .galacticCentreDistance = "Distance to the Galactic Centre: 26,670 light-years",
};

} // namespace

const TitlePageText& TitlePageTextFor(PictureLanguage language) {
    // There is no default case, so a compiler can warn when a new language lacks its branch. The
    // throw below catches a value cast from outside the enumeration.
    switch (language) {
    case PictureLanguage::German:
        return GermanText;
    case PictureLanguage::English:
        return EnglishText;
    }
    throw std::invalid_argument("unknown picture language");
}
