// A first lesson as a new user meets it, under a window manager (openbox, on an X server
// of the test's own), through real key presses and clicks: on the title page no key
// reaches the controls beneath it, and whatever was pressed, "Simulation" then shows
// the start look with the star on its pixel; "Info", F1 and "Simulation" put the focus
// where the next key is wanted; F1 and Escape in full screen give the framed window
// back; a run started out of a pause stops at the first Page Down; Tab goes through the
// window in reading order, the speed bar showing its focus; the window is called
// "Orvani" and shows the installed icon, on a German and an English desktop.

#include "expected_sky.h"
#include "keyboard.h"
#include "maximised_window_fixture.h"
#include "mouse.h"
#include "window_identity.h"
#include "window_places.h"

#include <thread>

namespace {

using namespace std::chrono_literals;

const QRgb FocusMark = qRgb(0x5D, 0xA6, 0xD4);
const ShownDate StartDate{"4", "5", "2002"};

constexpr const char* FocusOnSimulation = "Orvani/Titel/Simulation";
constexpr const char* FocusOnOneRevolution = "Orvani/Steuerung/ein Umlauf";

class FirstLessonTest : public MaximisedWindowFixture {
  protected:
    // The path of the control with the keyboard focus once it is `expected`; else the
    // last one reported.
    std::string FocusOnce(const std::string& expected) { return FocusedPath(60s, expected); }

    std::string Focus() { return FocusedPath(60s); }
};

// Keys pressed on the title page, then the way "Simulation" is given.
struct TitlePageCase {
    const char* name;
    std::vector<std::string> keys;
    const char* opening; // a key, or "click"
};

void PrintTo(const TitlePageCase& c, std::ostream* out) {
    *out << c.name;
}

class TitlePageKeysTest : public FirstLessonTest,
                          public testing::WithParamInterface<TitlePageCase> {};

TEST_P(TitlePageKeysTest, ReachNothingBeneathAndSimulationShowsTheStartLook) {
    const TitlePageCase& c = GetParam();
    Open();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(FocusOnce(FocusOnSimulation), FocusOnSimulation);
    const QImage before = Crop(Screen(), OnScreen(place::TitlePanel));

    for (const std::string& key : c.keys)
        PressKey(key);
    std::this_thread::sleep_for(500ms);
    ASSERT_TRUE(Program().StillRunning()) << "a key ended the program";
    EXPECT_EQ(Focus(), FocusOnSimulation);
    EXPECT_EQ(DifferingPixels(Crop(Screen(), OnScreen(place::TitlePanel)), before), 0)
        << "the title page changed";

    if (std::string(c.opening) == "click")
        ClickAt(OnScreen(place::Simulation).center());
    else
        PressKey(c.opening);
    MovePointerTo({ScreenSize.width() - 40, ScreenSize.height() - 40});
    WaitForPanels();
    ASSERT_FALSE(HasFatalFailure());
    // Nothing ran, nothing was inverted: the start look, the star on its pixel in yellow.
    const QImage expectedSky = DiscOver(InvertedPlainSky());
    const QImage screen = WaitForScreen(
        [&](const QImage& s) {
            return DifferingPixels(Crop(s, OnScreen(place::SkyView)), expectedSky) == 0;
        },
        60s);
    EXPECT_EQ(DifferingPixels(Crop(screen, OnScreen(place::SkyView)), expectedSky), 0);
    EXPECT_EQ(screen.pixel(origin_ + place::SkyPanel + StarPixel), qRgb(0xFF, 0xFF, 0));
    EXPECT_EQ(DateStandingStill(), StartDate);
    EXPECT_EQ(FocusOnce(FocusOnOneRevolution), FocusOnOneRevolution);
}

INSTANTIATE_TEST_SUITE_P(
    FirstKeys, TitlePageKeysTest,
    testing::Values(TitlePageCase{"a click", {}, "click"},
                    TitlePageCase{"Tab three times, then Return", {"Tab", "Tab", "Tab"}, "Return"},
                    TitlePageCase{"Tab eight times, then Space",
                                  {"Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "Tab"},
                                  "space"},
                    TitlePageCase{"Shift+Tab and the arrow keys, then the keypad's Enter",
                                  {"shift+Tab", "shift+Tab", "Right", "Down", "Left", "Up"},
                                  "KP_Enter"},
                    TitlePageCase{
                        "the run keys, then Return",
                        {"F5", "shift+F5", "Next", "Pause", "ctrl+n", "ctrl+i", "F1", "ctrl+q"},
                        "Return"}),
    [](const testing::TestParamInfo<TitlePageCase>& info) {
        return "Case" + std::to_string(info.index);
    });

TEST_F(FirstLessonTest, InfoAndF1FocusSimulationAndSimulationFocusesOneRevolution) {
    Open();
    ASSERT_FALSE(HasFatalFailure());
    PressKey("Return");
    WaitForPanels();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(FocusOnce(FocusOnOneRevolution), FocusOnOneRevolution);
    for (const char* way : {"F1", "Info"}) {
        SCOPED_TRACE(way);
        if (std::string(way) == "F1") {
            PressKey("F1");
        } else {
            ClickAt(OnScreen(place::In(place::RunPanel, {52, 112, 75, 25})).center());
            MovePointerTo({ScreenSize.width() - 40, ScreenSize.height() - 40});
        }
        WaitForTitlePage();
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(FocusOnce(FocusOnSimulation), FocusOnSimulation);
        PressKey("space");
        WaitForPanels();
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(FocusOnce(FocusOnOneRevolution), FocusOnOneRevolution);
    }
}

TEST_F(FirstLessonTest, InFullScreenF1ThenEscapeGivesTheFramedWindowBack) {
    Open();
    ASSERT_FALSE(HasFatalFailure());
    PressKey("Return");
    WaitForPanels();
    ASSERT_FALSE(HasFatalFailure());
    PressKey("F11");
    const auto full = WindowOnce([](const ManagedWindow& w) { return w.fullScreen; });
    ASSERT_TRUE(full && full->fullScreen);
    PressKey("F1");
    // The lesson, and with it the title page, grown to fit the screen, in its middle.
    origin_ = place::InFullScreen(ScreenSize, QPoint(0, 0));
    WaitForTitlePage();
    ASSERT_FALSE(HasFatalFailure());
    PressKey("Escape");
    const auto framed = WindowOnce(
        [](const ManagedWindow& w) { return w.maximised && !w.fullScreen && w.frame.top() > 0; });
    ASSERT_TRUE(framed.has_value());
    EXPECT_FALSE(framed->fullScreen) << "Escape left the title page in full screen";
    EXPECT_GT(framed->frame.top(), 0);
}

// F5, Page Down, Ctrl+N, F5, Page Down: the last Page Down pauses the second run at
// once, and the window stands still.
TEST_F(FirstLessonTest, PageDownPausesARunStartedOutOfAPauseAtTheFirstPress) {
    Open();
    ASSERT_FALSE(HasFatalFailure());
    PressKey("Return");
    WaitForPanels();
    ASSERT_FALSE(HasFatalFailure());
    PressKey("F5");
    ASSERT_TRUE(WaitUntil([&] { return DateShown().Year() >= 2003; }, 60s));
    PressKey("Next");
    ASSERT_TRUE(DateStandingStill().has_value()) << "the first Page Down did not pause";
    PressKey("ctrl+n");
    ASSERT_TRUE(WaitUntil([&] { return DateShown() == StartDate; }, 60s));
    PressKey("F5");
    ASSERT_TRUE(WaitUntil([&] { return DateShown() != StartDate; }, 60s))
        << "the second F5 did not start a run";

    PressKey("Next");
    const std::optional<ShownDate> paused = DateStandingStill();
    ASSERT_TRUE(paused.has_value()) << "the run went on after Page Down";
    const QRect window = OnScreen(place::UsefulArea);
    const QImage first = Crop(Screen(), window);
    std::this_thread::sleep_for(1s);
    EXPECT_EQ(DifferingPixels(Crop(Screen(), window), first), 0) << "the window changed";
    EXPECT_EQ(DateShown(), *paused);
    const AccessibleTree tree = Accessible();
    EXPECT_TRUE(Control(tree, "push button", "Orvani/Steuerung/Weiter").showing);
    EXPECT_FALSE(Control(tree, "push button", "Orvani/Steuerung/Pause").showing);
}

// Tab from "ein Umlauf" round the window: panel by panel as they stand, each from top
// to bottom and left to right; one stop per radio group; no date field.
TEST_F(FirstLessonTest, TabGoesRoundTheWindowInReadingOrder) {
    Open();
    ASSERT_FALSE(HasFatalFailure());
    PressKey("Return");
    WaitForPanels();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(FocusOnce(FocusOnOneRevolution), FocusOnOneRevolution);
    std::vector<std::string> order{FocusOnOneRevolution};
    QImage speedBarFocused;
    for (int press = 0; press < 45; ++press) {
        PressKey("Tab");
        std::this_thread::sleep_for(200ms);
        const std::string path = Focus();
        if (path == FocusOnOneRevolution)
            break;
        order.push_back(path);
        if (path == "Orvani/Steuerung/Simulationsgeschwindigkeit")
            speedBarFocused = Crop(Screen(), OnScreen(place::SpeedBar));
    }
    EXPECT_EQ(order, (std::vector<std::string>{
                         FocusOnOneRevolution,
                         "Orvani/Steuerung/viele Umläufe",
                         "Orvani/Steuerung/Farbe invertieren",
                         "Orvani/Steuerung/Neu",
                         "Orvani/Steuerung/Pause",
                         "Orvani/Steuerung/Info",
                         "Orvani/Steuerung/Ende",
                         "Orvani/Steuerung/keine RV-Kurve",
                         "Orvani/Steuerung/Simulationsgeschwindigkeit",
                         "Orvani/Datum/bei heutigem Datum anhalten",
                         "Orvani/Datum/Messdaten",
                         "Orvani/Bahnkurve/unsichtbar",
                         "Orvani/Schwarzschild-Präzession/aus",
                         "Orvani/Zeit/30 Tage zurück",
                         "Orvani/Zeit/1 Tag zurück",
                         "Orvani/Zeit/Gehe zu Datum",
                         "Orvani/Zeit/Gehe zu",
                         "Orvani/Zeit/1 Tag vor",
                         "Orvani/Zeit/30 Tage vor",
                         "Orvani/Zeit/vorige Periapsis",
                         "Orvani/Zeit/nächste Periapsis",
                         "Orvani/Zeit/vorige Apoapsis",
                         "Orvani/Zeit/nächste Apoapsis",
                         "Orvani/Zeit/voriges Maximum der Radialgeschwindigkeit",
                         "Orvani/Zeit/nächstes Maximum der Radialgeschwindigkeit",
                         "Orvani/Zeit/voriges Minimum der Radialgeschwindigkeit",
                         "Orvani/Zeit/nächstes Minimum der Radialgeschwindigkeit",
                         "Orvani/Zeit/Heute",
                         "Orvani/Zeit/Zeitleiste des Umlaufs",
                         "Orvani/Deutsch",
                     }));
    // The speed bar framed in the focus colour all round while it has the focus.
    ASSERT_FALSE(speedBarFocused.isNull());
    const int right = speedBarFocused.width() - 1;
    const int bottom = speedBarFocused.height() - 1;
    for (const QPoint edge :
         {QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom), QPoint(right, bottom),
          QPoint(right / 2, 0), QPoint(right / 2, bottom)})
        EXPECT_EQ(speedBarFocused.pixel(edge), FocusMark) << edge.x() << "," << edge.y();
    const QImage unfocused = Crop(Screen(), OnScreen(place::SpeedBar));
    EXPECT_NE(unfocused.pixel(right / 2, 0), FocusMark) << "the mark stays without the focus";
}

struct Desktop {
    const char* name;
    std::vector<std::string> environment;
};

void PrintTo(const Desktop& desktop, std::ostream* out) {
    *out << desktop.name;
}

class WindowIdentityTest : public FirstLessonTest, public testing::WithParamInterface<Desktop> {};

TEST_P(WindowIdentityTest, TheWindowIsCalledOrvaniAndShowsTheInstalledIcon) {
    Open(GetParam().environment);
    ASSERT_FALSE(HasFatalFailure());
    const std::optional<WindowIdentity> identity = IdentityOf(Program().Pid());
    ASSERT_TRUE(identity.has_value());
    EXPECT_EQ(identity->name, "Orvani");
    EXPECT_EQ(identity->legacyName, "Orvani");
    const QImage installed = QImage(QString::fromUtf8(ORVANI_PACKAGING_DIR "/orvani.png"))
                                 .convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(identity->icon.size(), installed.size());
    EXPECT_EQ(DifferingPixels(identity->icon, installed), 0);
    const AccessibleTree tree = Accessible();
    ASSERT_FALSE(tree.Empty());
    EXPECT_EQ(tree.Objects().front().path, "Orvani") << "the screen reader's name";
}

INSTANTIATE_TEST_SUITE_P(Desktops, WindowIdentityTest,
                         testing::Values(Desktop{"German", {"LANGUAGE=de", "LANG=de_DE.UTF-8"}},
                                         Desktop{"English", {"LANGUAGE=en", "LANG=en_US.UTF-8"}}),
                         [](const testing::TestParamInfo<Desktop>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
