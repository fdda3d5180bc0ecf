// A longer lesson under a window manager (openbox, on an X server of the test's own),
// through real key presses and clicks, the speed bar at its fastest end: "Neu" ends a
// paused revolution for good, so F5 then runs one revolution to 19.5.2018 with one curve;
// after "Neu" from a pause or from the halt at today's date nothing waits to resume; the
// chart keeps its curve and marks through everything that only hides or covers it; "ein
// Umlauf" halts on today's date, within the revolution or in the next one.
//
// The chart a revolution should leave is drawn here by the lesson engine itself, with no
// face at all, so the window's chart is compared with it pixel for pixel.
//
// With ORVANI_SCREENSHOT_FOR_README=path set, the screen after one revolution with
// "Messdaten" on (1024 × 768, the window maximised) is saved there: the measurements
// screenshot in the README.

#include "expected_sky.h"
#include "keyboard.h"
#include "lesson/built_in_lesson_pictures.h"
#include "lesson/lesson.h"
#include "maximised_window_fixture.h"
#include "mouse.h"
#include "tests/support/lesson_images.h"
#include "window_places.h"
#include "x_server.h"

#include <cstdlib>
#include <thread>

namespace {

using namespace std::chrono_literals;

const ShownDate StartDate{"4", "5", "2002"};
const ShownDate EndOfTheRevolution{"19", "5", "2018"};
constexpr std::string_view PausePath = "Orvani/Steuerung/Pause";
constexpr std::string_view ResumePath = "Orvani/Steuerung/Weiter";
constexpr std::string_view DateContinuePath = "Orvani/Datum/Weiter";

// A face that shows nothing and never waits: the lesson runs straight through.
class QuietHost final : public LessonHost {
  public:
    void DispatchPendingInput() override {}
    void WaitForInput() override {}
    void Pace(std::int32_t) override {}
    CivilDate Today() const override { return {1, 1, 2100}; }
    void ImageChanged(LessonImage, const PixelBox&) override {}
    void ControlsChanged(const ControlSet&) override {}
};

// The chart after one revolution from the start, as the lesson draws it.
QImage ChartAfterOneRevolution(bool measurementsShown) {
    QuietHost host;
    Lesson lesson(host, BuiltInSkyPictures(PictureLanguage::German),
                  BuiltInChartPicture(PictureLanguage::German));
    lesson.StartSimulation();
    lesson.ShowSimulation();
    lesson.ShowChart(true);
    lesson.ShowMeasurements(measurementsShown);
    lesson.RunOneRevolution();
    return ToQImage(lesson.Chart().Shown());
}

class SecondLessonTest : public MaximisedWindowFixture {
  protected:
    using MaximisedWindowFixture::MaximisedWindowFixture;

    // The simulation shown, the speed bar at its fastest end, the velocity curve shown.
    void OpenForAFastRun(const std::vector<std::string>& environment = {}) {
        OpenSimulation(environment);
        ASSERT_FALSE(HasFatalFailure());
        SetFastestSpeed();
        ClickOn(place::VelocityCurve);
    }

    void WaitForYear(int year) {
        ASSERT_TRUE(WaitUntil([&] { return DateShown().Year() >= year; }, 180s))
            << "the run did not reach " << year << "; the date shows " << DateShown();
    }

    // The date once the run has come to rest, however long it runs.
    ShownDate DateAtRest() {
        std::optional<ShownDate> date;
        WaitUntil(
            [&] {
                date = DateStandingStill();
                return date.has_value();
            },
            180s);
        return date.value_or(ShownDate{});
    }

    void WaitForTheDateHalt() {
        ASSERT_TRUE(WaitUntil(
            [&] { return Control(Accessible(), "push button", DateContinuePath).enabled; }, 180s))
            << "the run did not halt; the date shows " << DateShown();
    }

    // The screen once `area` has stood still over three screenshots.
    QImage ScreenWithStill(const QRect& area) {
        QImage previous;
        int unchanged = 0;
        return WaitForScreen(
            [&](const QImage& screen) {
                const QImage shown = Crop(screen, OnScreen(area));
                unchanged = shown == previous ? unchanged + 1 : 0;
                previous = shown;
                return unchanged >= 3;
            },
            30s);
    }
};

TEST_F(SecondLessonTest, NewAfterAPauseLeavesOneRevolutionToTheNextF5) {
    OpenForAFastRun();
    ASSERT_FALSE(HasFatalFailure());
    PressKey("F5");
    WaitForYear(2005);
    ASSERT_FALSE(HasFatalFailure());
    PressKey("Next");
    ASSERT_TRUE(DateStandingStill().has_value()) << "Page Down did not pause";
    PressKey("ctrl+n");
    ASSERT_TRUE(WaitUntil([&] { return DateShown() == StartDate; }, 60s));
    PressKey("F5");

    EXPECT_EQ(DateAtRest(), EndOfTheRevolution);
    const QImage screen = ScreenWithStill(place::SkyView);
    EXPECT_EQ(DifferingPixels(Crop(screen, OnScreen(place::SkyView)), DiscOver(InvertedPlainSky())),
              0)
        << "the star is not alone at periapsis (" << StarPixel.x() << ", " << StarPixel.y() << ")";
    EXPECT_EQ(
        DifferingPixels(Crop(screen, OnScreen(place::ChartView)), ChartAfterOneRevolution(false)),
        0)
        << "the chart holds other than the one curve of one revolution";
}

// What nothing is left to resume shows: "Pause" offered as at start, the start date
// standing, the window still, the date panel's "Weiter" not offered.
struct NewCase {
    const char* name;
    bool fromTheDateHalt; // else from a pause
    bool byKey;           // Ctrl+N, else a click on "Neu"
};

void PrintTo(const NewCase& c, std::ostream* out) {
    *out << c.name;
}

class NewLeavesNothingTest : public SecondLessonTest,
                             public testing::WithParamInterface<NewCase> {};

TEST_P(NewLeavesNothingTest, ToResume) {
    const NewCase& c = GetParam();
    OpenForAFastRun(FakedDateEnvironment("2010-06-15 12:00:00"));
    ASSERT_FALSE(HasFatalFailure());
    if (c.fromTheDateHalt)
        ClickOn(place::StopAtToday);
    PressKey("F5");
    if (c.fromTheDateHalt) {
        WaitForTheDateHalt();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_EQ(DateShown(), (ShownDate{"15", "6", "2010"}));
    } else {
        WaitForYear(2005);
        ASSERT_FALSE(HasFatalFailure());
        PressKey("Next");
        ASSERT_TRUE(DateStandingStill().has_value()) << "Page Down did not pause";
    }
    if (c.byKey)
        PressKey("ctrl+n");
    else
        ClickOn(place::New);

    ASSERT_TRUE(WaitUntil([&] { return DateShown() == StartDate; }, 60s))
        << "the date shows " << DateShown();
    const QImage first = Crop(Screen(), OnScreen(place::UsefulArea));
    std::this_thread::sleep_for(2s);
    EXPECT_EQ(DateShown(), StartDate) << "a run went on after \"Neu\"";
    EXPECT_EQ(DifferingPixels(Crop(Screen(), OnScreen(place::UsefulArea)), first), 0)
        << "the window changed after \"Neu\"";
    const AccessibleTree tree = Accessible();
    EXPECT_TRUE(Control(tree, "push button", PausePath).showing);
    EXPECT_FALSE(Control(tree, "push button", ResumePath).showing);
    EXPECT_FALSE(Control(tree, "push button", DateContinuePath).enabled);
}

INSTANTIATE_TEST_SUITE_P(AfterNew, NewLeavesNothingTest,
                         testing::Values(NewCase{"FromAPauseByCtrlN", false, true},
                                         NewCase{"FromAPauseByTheButton", false, false},
                                         NewCase{"FromTheDateHaltByTheButton", true, false},
                                         NewCase{"FromTheDateHaltByCtrlN", true, true}),
                         [](const testing::TestParamInfo<NewCase>& info) {
                             return std::string(info.param.name);
                         });

class ChartKeepsTest;

// Something that hides or covers the chart for a while, and gives it back.
struct ChartInterruption {
    const char* name;
    void (*hideAndShow)(ChartKeepsTest& test);
};

void PrintTo(const ChartInterruption& c, std::ostream* out) {
    *out << c.name;
}

// On a 1024 × 768 screen, as on a classroom projector.
class ChartKeepsTest : public SecondLessonTest,
                       public testing::WithParamInterface<ChartInterruption> {
  public:
    ChartKeepsTest() : SecondLessonTest(QSize(1024, 768)) {}

    void InfoAndSimulation() {
        ClickOn(place::Info);
        WaitForTitlePage();
        ASSERT_FALSE(HasFatalFailure());
        ClickOn(place::Simulation);
        WaitForPanels();
    }

    void NoVelocityCurveAndBack() {
        ClickOn(place::NoVelocityCurve);
        ASSERT_TRUE(WaitUntil([&] { return !ChartShown(); }, 60s)) << "the chart stayed";
        ClickOn(place::VelocityCurve);
    }

    // A bare window, maximised by openbox over the program's, then closed.
    void CoveredByAnotherWindow() {
        auto other = std::make_unique<BackgroundProcess>(ORVANI_BARE_WINDOW);
        ASSERT_TRUE(other->Started());
        ASSERT_TRUE(WaitUntil([&] { return !ChartShown(); }, 60s)) << "nothing covered the chart";
        other.reset();
    }

  protected:
    bool ChartShown() { return Crop(Screen(), OnScreen(place::ChartView)) == chartBefore_; }

    QImage chartBefore_;
};

void SaveForReadme(const QImage& screen) {
    const char* path = std::getenv("ORVANI_SCREENSHOT_FOR_README");
    if (path != nullptr) {
        EXPECT_TRUE(screen.save(QString::fromUtf8(path))) << path;
    }
}

TEST_P(ChartKeepsTest, ItsCurveAndMarks) {
    OpenForAFastRun();
    ASSERT_FALSE(HasFatalFailure());
    ClickOn(place::OrbitWithCoordinates);
    ClickOn(place::Measurements);
    PressKey("F5");
    ASSERT_EQ(DateAtRest(), EndOfTheRevolution);
    const QImage screen = ScreenWithStill(place::UsefulArea);
    chartBefore_ = Crop(screen, OnScreen(place::ChartView));
    ASSERT_EQ(DifferingPixels(chartBefore_, ChartAfterOneRevolution(true)), 0)
        << "the chart does not show the revolution's curve and marks";
    SaveForReadme(screen);

    GetParam().hideAndShow(*this);
    ASSERT_FALSE(HasFatalFailure());
    const QImage after = WaitForScreen(
        [&](const QImage& s) { return Crop(s, OnScreen(place::ChartView)) == chartBefore_; }, 60s);
    EXPECT_EQ(DifferingPixels(Crop(after, OnScreen(place::ChartView)), chartBefore_), 0);
}

INSTANTIATE_TEST_SUITE_P(
    HiddenOrCovered, ChartKeepsTest,
    testing::Values(ChartInterruption{"InfoAndSimulation",
                                      [](ChartKeepsTest& t) { t.InfoAndSimulation(); }},
                    ChartInterruption{"NoVelocityCurveAndBack",
                                      [](ChartKeepsTest& t) { t.NoVelocityCurveAndBack(); }},
                    ChartInterruption{"CoveredByAnotherWindow",
                                      [](ChartKeepsTest& t) { t.CoveredByAnotherWindow(); }}),
    [](const testing::TestParamInfo<ChartInterruption>& info) {
        return std::string(info.param.name);
    });

// "ein Umlauf" with "bei heutigem Datum anhalten" ticked, on a faked today: the run
// halts on today's date, within the revolution or in the next one, and the date panel's
// "Weiter" finishes the revolution it halted in.
struct TodayCase {
    const char* name;
    const char* today;
    ShownDate halt;
    ShownDate end;
};

void PrintTo(const TodayCase& c, std::ostream* out) {
    *out << c.name;
}

class HaltAtTodayTest : public SecondLessonTest, public testing::WithParamInterface<TodayCase> {};

TEST_P(HaltAtTodayTest, FromOneRevolution) {
    const TodayCase& c = GetParam();
    OpenForAFastRun(FakedDateEnvironment(std::string(c.today) + " 12:00:00"));
    ASSERT_FALSE(HasFatalFailure());
    ClickOn(place::StopAtToday);
    ClickOn(place::OneRevolution);
    WaitForTheDateHalt();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(DateStandingStill(), c.halt);

    ClickOn(place::DateContinue);
    EXPECT_EQ(DateAtRest(), c.end);
    const AccessibleTree ended = Accessible();
    // The halt is gone for good once resumed, its "Weiter" with it.
    EXPECT_FALSE(Control(ended, "push button", DateContinuePath).showing);
    EXPECT_TRUE(Control(ended, "push button", PausePath).showing);
}

INSTANTIATE_TEST_SUITE_P(
    FakedToday, HaltAtTodayTest,
    testing::Values(TodayCase{"Before2018", "2010-06-15", {"15", "6", "2010"}, EndOfTheRevolution},
                    TodayCase{"After2018", "2025-03-14", {"14", "3", "2025"}, {"3", "6", "2034"}}),
    [](const testing::TestParamInfo<TodayCase>& info) { return std::string(info.param.name); });

} // namespace
