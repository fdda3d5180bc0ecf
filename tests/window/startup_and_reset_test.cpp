// The state after start-up, and "Neu" bringing it back.

#include "control.h"
#include "lesson/sky_view.h"
#include "simulation/orbit_constants.h"
#include "window/lesson_image_view.h"
#include "window_test.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <set>

namespace {

// Everything "Neu" restores, in one comparable value.
struct StartLook {
    std::vector<std::string> date;
    long double periapsis, mjd;
    int starX, starY, invertCount;
    QRgb starColour, traceColour;
    bool stopArmed, boxShown, boxTicked, weiterShown;
    // The three sky pictures are those without the orbit, with it and with coordinates; frame is
    // the composed sky with the star, screen what the sky view displays.
    QImage image1, image2, image3, frame, screen;

    // Exact equality, floating-point values and pixels included: "Neu" has to give back identical
    // values, not near ones. A member added here is compared at once, but Look() fills the struct
    // by position, so both lists must keep the same order.
    bool operator==(const StartLook&) const = default;
};

class StartupAndReset : public WindowTest {
  protected:
    // isHidden() asks for a control's own hidden state, so the result does not depend on whether
    // the panels around it are visible.
    StartLook Look() {
        return {DateFields(),
                State().model.periapsisArgument,
                State().model.currentMjd,
                State().model.starX,
                State().model.starY,
                State().display.invertCount,
                State().display.starColour,
                State().display.traceColour,
                State().run.dateStopArmed,
                !Control<QCheckBox>("stopAtTodayBox")->isHidden(),
                Control<QCheckBox>("stopAtTodayBox")->isChecked(),
                !Control<QPushButton>("dateStopResumeButton")->isHidden(),
                SkyPicture(OrbitView::Hidden),
                SkyPicture(OrbitView::Shown),
                SkyPicture(OrbitView::WithCoordinates),
                SkyFrame(),
                OnScreen(Control<LessonImageView>("skyView"))};
    }

    // The image is taken by value, and QImage detaches when written to, so the caller's picture
    // stays as it was.
    static QImage Inverted(QImage image) {
        image.invertPixels();
        return image;
    }

    // Runs from inside the click: the handler returns only once the run has ended, so the hook
    // that stops it at the given step must be in place beforehand.
    void RunSomeDays(int days) {
        SetSpeed(100);
        OnDayStep([this, days](int step) {
            if (step == days)
                StopRun();
        });
        Click(Control<QPushButton>("manyRevolutionsButton"));
        // Without this the hook would stay installed and could stop a later run at the same step.
        SetPumpHook({});
    }
};

TEST_F(StartupAndReset, AfterActivationTheSkyIsInvertedWithAYellowStar) {
    EXPECT_EQ(DateFields(), (std::vector<std::string>{"4", "5", "2002"}));
    EXPECT_EQ(State().display.invertCount, 1);
    EXPECT_EQ(State().display.starColour, QColor(Qt::yellow).rgb());
    EXPECT_EQ(State().display.traceColour, QColor(Qt::cyan).rgb());
    EXPECT_EQ((SkyPixel{State().model.starX, State().model.starY}), (SkyPixel{194, 632}));
    // Each view is expected to be its saved background inverted once, which matches the count of 1
    // above.
    EXPECT_EQ(SkyPicture(OrbitView::Hidden), Inverted(SavedBackground(OrbitView::Hidden)));
    EXPECT_EQ(SkyPicture(OrbitView::Shown), Inverted(SavedBackground(OrbitView::Shown)));
    EXPECT_EQ(SkyPicture(OrbitView::WithCoordinates),
              Inverted(SavedBackground(OrbitView::WithCoordinates)));
    // The star belongs to the composed frame, not to the stored picture, so it is added to the
    // expectation here.
    EXPECT_EQ(SkyFrame(), FrameWithStar(SkyPicture(OrbitView::Hidden), 194, 632));
    EXPECT_EQ(SkyFrame().pixel(194, 632), QColor(Qt::yellow).rgb());
    EXPECT_EQ(SkyFrame().pixel(0, 0), QColor(Qt::black).rgb()) << "black sky";
}

// The simulation as it first shows, right after "Simulation": the star on its start
// pixel in yellow on the screen, the whole look exactly as "Neu" gives it.
TEST_F(StartupAndReset, TheFirstViewOfTheSimulationIsTheStartLookOfNeu) {
    // Taken before any click, so it holds what start-up alone produced.
    const StartLook first = Look();
    EXPECT_EQ(first.screen.pixel(194, 632), QColor(Qt::yellow).rgb());
    EXPECT_EQ(first.screen, first.frame);
    Click(Control<QPushButton>("newButton"));
    EXPECT_EQ(first, Look());
}

// One, two and three inversions cover odd and even numbers: a reset that merely toggled the
// colours would pass for one parity and fail for the other. Each round begins from the reset of
// the round before, so leftovers would show as well.
TEST_F(StartupAndReset, ResetAfterRunsAndInversionsRestoresTheStartLook) {
    Click(Control<QPushButton>("newButton")); // the start look, presented
    const StartLook start = Look();
    for (int inversions = 1; inversions <= 3; ++inversions) {
        RunSomeDays(200);
        for (int i = 0; i < inversions; ++i)
            Click(Control<QPushButton>("invertButton"));
        Click(Control<QPushButton>("newButton"));
        EXPECT_EQ(Look(), start) << "after " << inversions << " inversions";
    }
}

// The second "Neu" finds a state that is already reset; anything it toggled or added instead of
// setting would make the two looks differ.
TEST_F(StartupAndReset, ResetTwiceEqualsNeuOnce) {
    Click(Control<QRadioButton>("orbitShownButton"));
    RunSomeDays(300);
    Click(Control<QPushButton>("newButton"));
    const StartLook once = Look();
    Click(Control<QPushButton>("newButton"));
    EXPECT_EQ(Look(), once);
}

TEST_F(StartupAndReset, ResetWithPrecessionAndOrbitLeavesOneTracePixelAtTheStart) {
    Click(Control<QRadioButton>("orbitShownButton"));
    Click(Control<QRadioButton>("precessionOnButton"));
    RunSomeDays(300);
    Click(Control<QPushButton>("newButton"));
    // Only the two views that show the orbit are searched for a trace.
    for (OrbitView view : {OrbitView::Shown, OrbitView::WithCoordinates}) {
        const QImage image = SkyPicture(view);
        const QImage inverted = Inverted(SavedBackground(view));
        std::set<std::pair<int, int>> trace;
        // Every pixel that differs from the inverted background counts as trace. After 300 days
        // with precession on, a leftover of the old path would add further points to the set.
        for (int y = 0; y < 700; ++y)
            for (int x = 0; x < 500; ++x)
                if (image.pixel(x, y) != inverted.pixel(x, y))
                    trace.insert({x, y});
        EXPECT_EQ(trace, (std::set<std::pair<int, int>>{{194, 632}}));
        EXPECT_EQ(image.pixel(194, 632), QColor(Qt::cyan).rgb());
    }
}

// "Neu" keeps the choices, the speed and the chart, and clears the pause.
TEST_F(StartupAndReset, ResetLeavesChoicesSpeedAndChartAloneAndClearsThePause) {
    Click(Control<QRadioButton>("orbitWithCoordinatesButton"));
    Click(Control<QRadioButton>("precessionOnButton"));
    Click(Control<QRadioButton>("chartShownButton"));
    SetSpeed(42);
    // No run is active here, so the click only sets the pause and returns at once.
    Click(Control<QPushButton>("pauseButton"));
    Click(Control<QPushButton>("newButton"));
    EXPECT_TRUE(Control<QRadioButton>("orbitWithCoordinatesButton")->isChecked());
    EXPECT_TRUE(Control<QRadioButton>("precessionOnButton")->isChecked());
    EXPECT_FALSE(Control("chartPanel")->isHidden());
    EXPECT_EQ(Control<QScrollBar>("speedBar")->value(), 42);
    EXPECT_FALSE(State().run.paused);
    EXPECT_TRUE(Control<QPushButton>("resumeButton")->isHidden());
    EXPECT_FALSE(Control<QPushButton>("pauseButton")->isHidden());
    // The chart panel stays open, yet its time stands at zero again.
    EXPECT_EQ(ShownLesson().Chart().Time(), 0.0);
    // The stop request remains set after "Neu", even with no run to end.
    EXPECT_TRUE(State().run.stopRequested);
}

} // namespace
