// The state after start-up, and "Neu" bringing it back.

#include "display/sky_view.h"
#include "platform/colour_qt.h"
#include "simulation/orbit_constants.h"
#include "tests/display/window_test.h"

#include <set>

namespace {

// Everything "Neu" restores, in one comparable value.
struct StartLook {
    // Holds the texts of the three date fields in the order day, month, year, so the start date
    // reads "4", "5", "2002".
    std::vector<std::string> date;
    long double periapsis, mjd, dayAccumulator;
    int starX, starY, invertCount;
    ColourValue starColour, traceColour;
    bool stopArmed, boxShown, boxTicked, weiterShown;
    // The first three images are the plain, orbit and coordinate pictures in that order. `frame`
    // is the composed sky in memory and `screen` is what the paint box shows, so a frame that was
    // reset but not presented makes two looks differ.
    QImage image1, image2, image3, frame, screen;

    // Compares member by member, with the long doubles compared exactly and the images by their
    // content. One stray pixel or a rounding difference therefore counts as a different look.
    bool operator==(const StartLook&) const = default;
};

class StartupAndReset : public WindowTest {
  protected:
    // The values fill StartLook by position, so their order must match the order of its members.
    // Swapping two members of the same type, such as `starX` and `starY`, would still compile.
    StartLook Look() {
        return {DateFields(),
                State().periapsisArgument,
                State().currentMjd,
                State().dayAccumulator,
                State().starX,
                State().starY,
                State().invertCount,
                State().starColour,
                State().traceColour,
                State().dateStopArmed,
                form_->stopAtTodayBox->Visible(),
                form_->stopAtTodayBox->Checked(),
                form_->dateStopResumeButton->Visible(),
                form_->plainSkyPicture->Picture().Image(),
                form_->orbitSkyPicture->Picture().Image(),
                form_->coordinateSkyPicture->Picture().Image(),
                form_->Sky().Frame().Image(),
                OnScreen(form_->skyPaintBox)};
    }

    // Inverts its own copy. QImage detaches on the first change, so the bitmap passed in, often a
    // saved background needed again later, keeps its pixels.
    static QImage Inverted(const Bitmap& bitmap) {
        QImage image = bitmap.Image();
        image.invertPixels();
        return image;
    }

    // Runs exactly `days` day steps at speed 100. The callback asks for the stop when the step
    // number equals `days`, and steps count from 1, so `days` has to be at least 1 for the stop to
    // come.
    void RunSomeDays(int days) {
        SetSpeed(100);
        OnDayStep([this, days](int step) {
            if (step == days)
                State().stopRequested = true;
        });
        // The click returns when the run has ended, which is why the hook may be cleared on the
        // next line. Clearing it earlier would lose the stop request.
        Click(form_->manyRevolutionsButton);
        SetPumpHook({});
    }
};

TEST_F(StartupAndReset, AfterActivationTheSkyIsInvertedWithAYellowStar) {
    EXPECT_EQ(DateFields(), (std::vector<std::string>{"4", "5", "2002"}));
    EXPECT_EQ(State().invertCount, 1);
    EXPECT_EQ(State().starColour, clYellow);
    EXPECT_EQ(State().traceColour, clAqua);
    EXPECT_EQ((SkyPixel{State().starX, State().starY}), (SkyPixel{194, 632}));
    // Equality covers the whole picture, including the start pixel, so it also shows that no trace
    // has been drawn yet. The saved backgrounds stay uninverted and serve as the reference.
    EXPECT_EQ(form_->plainSkyPicture->Picture().Image(),
              Inverted(form_->Sky().SavedBackground(OrbitView::Hidden)));
    EXPECT_EQ(form_->orbitSkyPicture->Picture().Image(),
              Inverted(form_->Sky().SavedBackground(OrbitView::Shown)));
    EXPECT_EQ(form_->coordinateSkyPicture->Picture().Image(),
              Inverted(form_->Sky().SavedBackground(OrbitView::WithCoordinates)));
    // The star belongs to the frame, not to the picture: the expected frame is the plain picture
    // with a star added at (194, 632).
    EXPECT_EQ(form_->Sky().Frame().Image(),
              FrameWithStar(form_->plainSkyPicture->Picture(), 194, 632));
    EXPECT_EQ(FromQRgb(form_->Sky().Frame().Image().pixel(194, 632)), clYellow);
    EXPECT_EQ(FromQRgb(form_->Sky().Frame().Image().pixel(0, 0)), clBlack) << "black sky";
}

// The simulation as it first shows, right after "Simulation": the star on its start
// pixel in yellow on the screen, the whole look exactly as "Neu" gives it.
TEST_F(StartupAndReset, TheFirstViewOfTheSimulationIsTheStartLookOfNeu) {
    // Must be taken before the click on "Neu"; otherwise the test would compare the reset look
    // with itself.
    const StartLook first = Look();
    EXPECT_EQ(FromQRgb(first.screen.pixel(194, 632)), clYellow);
    EXPECT_EQ(first.screen, first.frame);
    Click(form_->newButton);
    EXPECT_EQ(first, Look());
}

TEST_F(StartupAndReset, NeuAfterRunsAndInversionsRestoresTheStartLook) {
    Click(form_->newButton); // the start look, presented
    const StartLook start = Look();
    // One, two and three inversions cover odd and even counts, so a reset that merely inverted the
    // pictures once more could not pass every round. Each round also starts from what the previous
    // "Neu" left behind.
    for (int inversions = 1; inversions <= 3; ++inversions) {
        RunSomeDays(200);
        for (int i = 0; i < inversions; ++i)
            Click(form_->invertButton);
        Click(form_->newButton);
        EXPECT_EQ(Look(), start) << "after " << inversions << " inversions";
    }
}

// A reset that toggled something, such as the inversion, would give a different second look. The
// orbit choice is changed first, so `once` is compared only with a look taken under the same
// choice.
TEST_F(StartupAndReset, NeuTwiceEqualsNeuOnce) {
    Click(form_->orbitShownButton);
    RunSomeDays(300);
    Click(form_->newButton);
    const StartLook once = Look();
    Click(form_->newButton);
    EXPECT_EQ(Look(), once);
}

TEST_F(StartupAndReset, NeuWithPrecessionAndOrbitLeavesOneTracePixelAtTheStart) {
    Click(form_->orbitShownButton);
    Click(form_->precessionOnButton);
    RunSomeDays(300);
    Click(form_->newButton);
    // Pairs each picture with the address of its saved background, which avoids copying the
    // bitmaps. Both are checked because both show the orbit view's trace.
    for (auto [image, saved] :
         {std::pair{form_->orbitSkyPicture, &form_->Sky().SavedBackground(OrbitView::Shown)},
          std::pair{form_->coordinateSkyPicture,
                    &form_->Sky().SavedBackground(OrbitView::WithCoordinates)}}) {
        const QImage inverted = Inverted(*saved);
        std::set<std::pair<int, int>> trace;
        // Scans the full 500 × 700 picture and collects every pixel that differs from the inverted
        // background. Comparing the whole set with the single start pixel shows both that the new
        // trace point is there and that nothing remains of the 300 days.
        for (int y = 0; y < 700; ++y)
            for (int x = 0; x < 500; ++x)
                if (image->Picture().Image().pixel(x, y) != inverted.pixel(x, y))
                    trace.insert({x, y});
        EXPECT_EQ(trace, (std::set<std::pair<int, int>>{{194, 632}}));
        EXPECT_EQ(FromQRgb(image->Picture().Image().pixel(194, 632)), clAqua);
    }
}

TEST_F(StartupAndReset, NeuLeavesChoicesSpeedChartAndPauseAlone) {
    Click(form_->orbitWithCoordinatesButton);
    Click(form_->precessionOnButton);
    Click(form_->chartShownButton);
    SetSpeed(42);
    Click(form_->pauseButton);
    // Remembered before the reset so that the last value can be compared exactly; no arithmetic on
    // it is expected in between.
    const double chartTime = State().chartTime;
    Click(form_->newButton);
    EXPECT_TRUE(form_->orbitWithCoordinatesButton->Checked());
    EXPECT_TRUE(form_->precessionOnButton->Checked());
    EXPECT_TRUE(form_->chartPanel->Visible());
    EXPECT_EQ(form_->speedBar->Position(), 42);
    EXPECT_TRUE(State().paused);
    EXPECT_TRUE(form_->resumeButton->Visible());
    EXPECT_EQ(State().chartTime, chartTime);
    // "Neu" requests a stop but does not release the pause, so both flags are set afterwards.
    EXPECT_TRUE(State().stopRequested);
}

} // namespace
