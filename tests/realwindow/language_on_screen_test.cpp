// The built program speaks the desktop's language: started on an English desktop, what
// it tells a screen reader is English and none of its German captions remain, and the
// title page is the English one; on a German desktop it is all German.

#include "acceptance_test.h"
#include "window/built_in_pictures.h"
#include "window_places.h"

#include <set>
#include <sstream>

namespace {

// One run of the test: what the program is started with, and what must and must not be found once
// it is up.
struct Desktop {
    // Becomes the last part of the test's name, so it must differ between desktops and hold only
    // letters, digits or underscores.
    const char* name;
    std::vector<std::string> environment;
    // Selects the title picture the screen is compared with. Nothing derives it from the
    // environment, so the two have to be kept in agreement by hand.
    PictureLanguage pictures;
    // Controls that must be there, as role and path.
    std::vector<std::pair<std::string, std::string>> present;
    // Captions of the other language, which no accessible object may carry.
    std::set<std::string> foreign;
};

// Compared as whole names, case included, so "ein" matches a name that is just "ein" but not "ein
// Umlauf". Names both languages share, such as "Orvani" at the head of the expected paths, must
// stay out, or the English run would fail on them.
const std::set<std::string> GermanCaptions = {"ein Umlauf",
                                              "viele Umläufe",
                                              "Neu",
                                              "Ende",
                                              "Weiter",
                                              "Farbe invertieren",
                                              "RV-Kurve",
                                              "keine RV-Kurve",
                                              "Simulationsgeschwindigkeit",
                                              "Steuerung",
                                              "Datum",
                                              "Tag",
                                              "Monat",
                                              "Jahr",
                                              "bei heutigem Datum anhalten",
                                              "Bahnkurve",
                                              "unsichtbar",
                                              "sichtbar",
                                              "sichtbar mit Koordinatensystem",
                                              "Schwarzschild-Präzession",
                                              "ein",
                                              "aus",
                                              "Himmelsansicht",
                                              "Radialgeschwindigkeit",
                                              "Titelbild"};

// The counterparts of GermanCaptions in the same order. A caption added to one list needs its
// translation in the other for both runs to check it.
const std::set<std::string> EnglishCaptions = {"One orbit",
                                               "Many orbits",
                                               "Reset",
                                               "Quit",
                                               "Continue",
                                               "Invert colours",
                                               "RV curve",
                                               "No RV curve",
                                               "Simulation speed",
                                               "Controls",
                                               "Date",
                                               "Day",
                                               "Month",
                                               "Year",
                                               "Stop at today's date",
                                               "Orbit",
                                               "Hidden",
                                               "Visible",
                                               "Visible with coordinates",
                                               "Schwarzschild precession",
                                               "On",
                                               "Off",
                                               "Sky view",
                                               "Radial velocity",
                                               "Title page"};

// Splits a path at its slashes: "Orvani/Date/Year" gives "Orvani", "Date" and "Year". An empty
// path gives no names, and a slash at the end adds no empty one.
std::vector<std::string> NamesAlong(const std::string& path) {
    std::vector<std::string> names;
    std::stringstream stream(path);
    for (std::string name; std::getline(stream, name, '/');)
        names.push_back(name);
    return names;
}

class LanguageTest : public AcceptanceTest, public testing::WithParamInterface<Desktop> {};

TEST_P(LanguageTest, ScreenReaderAndTitlePageSpeakTheDesktopsLanguage) {
    const Desktop& desktop = GetParam();
    StartProgram(desktop.environment);
    ASSERT_FALSE(HasFatalFailure());
    const QImage title = LoadBuiltInPicture(BuiltInPicture::Title, desktop.pictures);
    // The picture is expected 10 pixels right of and 24 below the title panel's top-left corner.
    // The size comes from the loaded picture, so the part cut from the screen has the dimensions
    // it is compared with.
    const QRect titleOnScreen(place::TitlePanel.topLeft() + QPoint(10, 24), title.size());
    EXPECT_EQ(DifferingPixels(Crop(Screen(), titleOnScreen), title), 0);

    const AccessibleTree tree = Accessible();
    // With no objects the loop over the foreign captions would check nothing and pass.
    ASSERT_FALSE(tree.Empty());
    // Role and path must both match. EXPECT instead of ASSERT lets one run list every missing
    // control.
    for (const auto& [role, path] : desktop.present)
        EXPECT_NE(tree.Find(role, path), nullptr) << role << " " << path;
    // Checks each name along the path, not just the last, so a group's caption in the wrong
    // language also counts against the objects below it: on the English desktop
    // "Orvani/Steuerung/One orbit" would fail on "Steuerung".
    for (const AccessibleObject& object : tree.Objects())
        for (const std::string& name : NamesAlong(object.path))
            EXPECT_EQ(desktop.foreign.count(name), 0u) << object.role << " " << object.path;
}

// Each desktop is paired with the captions of the other language. The expected paths include the
// group's caption, so "Orvani/Controls/One orbit" checks two translations at once. The lambda
// supplies the end of the test's name, "English" or "German".
INSTANTIATE_TEST_SUITE_P(
    Desktops, LanguageTest,
    testing::Values(Desktop{"English",
                            {"LANGUAGE=en", "LANG=en_US.UTF-8"},
                            PictureLanguage::English,
                            {{"push button", "Orvani/Controls/One orbit"},
                             {"push button", "Orvani/Controls/Many orbits"},
                             {"check box", "Orvani/Date/Stop at today's date"},
                             {"check box", "Orvani/Date/Measurements"},
                             {"radio button", "Orvani/Orbit/Visible with coordinates"},
                             {"text", "Orvani/Date/Year"}},
                            GermanCaptions},
                    Desktop{"German",
                            {"LANGUAGE=de", "LANG=de_DE.UTF-8"},
                            PictureLanguage::German,
                            {{"push button", "Orvani/Steuerung/ein Umlauf"},
                             {"push button", "Orvani/Steuerung/viele Umläufe"},
                             {"check box", "Orvani/Datum/bei heutigem Datum anhalten"},
                             {"check box", "Orvani/Datum/Messdaten"},
                             {"radio button", "Orvani/Bahnkurve/sichtbar mit Koordinatensystem"},
                             {"text", "Orvani/Datum/Jahr"}},
                            EnglishCaptions}),
    [](const testing::TestParamInfo<Desktop>& info) { return std::string(info.param.name); });

} // namespace
