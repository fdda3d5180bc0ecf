// The state after start-up, and "Neu" bringing it back.

#include "display/sky_view.h"
#include "platform/colour_qt.h"
#include "simulation/orbit_constants.h"
#include "tests/display/window_test.h"

#include <set>

namespace {

// Everything "Neu" restores, in one comparable value.
struct StartLook {
    std::vector<std::string> date;
    long double periapsis, mjd, dayAccumulator;
    int starX, starY, invertCount;
    ColourValue starColour, traceColour;
    bool stopArmed, boxShown, boxTicked, weiterShown;
    QImage image1, image2, image3, frame, screen;

    bool operator==(const StartLook&) const = default;
};

class StartupAndReset : public WindowTest {
  protected:
    StartLook Look() {
        return {DateFields(),
                PeriapsisArgument,
                CurrentMJD,
                DayAccumulator,
                StarX,
                StarY,
                InvertCount,
                StarColor,
                TraceColor,
                DateStopArmed,
                form_->CheckBox1->Visible(),
                form_->CheckBox1->Checked(),
                form_->Button9->Visible(),
                form_->Image1->Picture().Image(),
                form_->Image2->Picture().Image(),
                form_->Image3->Picture().Image(),
                FrameBitmap->Image(),
                OnScreen(form_->PaintBox1)};
    }

    static QImage Inverted(const Bitmap& bitmap) {
        QImage image = bitmap.Image();
        image.invertPixels();
        return image;
    }

    void RunSomeDays(int days) {
        SetSpeed(100);
        OnDayStep([days](int step) {
            if (step == days)
                StopRequested = true;
        });
        Click(form_->Button1);
        SetPumpHook({});
    }
};

TEST_F(StartupAndReset, AfterActivationTheSkyIsInvertedWithAYellowStar) {
    EXPECT_EQ(DateFields(), (std::vector<std::string>{"4", "5", "2002"}));
    EXPECT_EQ(InvertCount, 1);
    EXPECT_EQ(StarColor, clYellow);
    EXPECT_EQ(TraceColor, clAqua);
    EXPECT_EQ((SkyPixel{StarX, StarY}), (SkyPixel{194, 632}));
    EXPECT_EQ(form_->Image1->Picture().Image(), Inverted(*SavedBackground1));
    EXPECT_EQ(form_->Image2->Picture().Image(), Inverted(*SavedBackground2));
    EXPECT_EQ(form_->Image3->Picture().Image(), Inverted(*SavedBackground3));
    EXPECT_EQ(FrameBitmap->Image(), FrameWithStar(form_->Image1->Picture(), 194, 632));
    EXPECT_EQ(FromQRgb(FrameBitmap->Image().pixel(194, 632)), clYellow);
    EXPECT_EQ(FromQRgb(FrameBitmap->Image().pixel(0, 0)), clBlack) << "black sky";
}

TEST_F(StartupAndReset, NeuAfterRunsAndInversionsRestoresTheStartLook) {
    Click(form_->Button5); // the start look, presented
    const StartLook start = Look();
    for (int inversions = 1; inversions <= 3; ++inversions) {
        RunSomeDays(200);
        for (int i = 0; i < inversions; ++i)
            Click(form_->Button10);
        Click(form_->Button5);
        EXPECT_EQ(Look(), start) << "after " << inversions << " inversions";
    }
}

TEST_F(StartupAndReset, NeuTwiceEqualsNeuOnce) {
    Click(form_->RadioButton2);
    RunSomeDays(300);
    Click(form_->Button5);
    const StartLook once = Look();
    Click(form_->Button5);
    EXPECT_EQ(Look(), once);
}

TEST_F(StartupAndReset, NeuWithPrecessionAndOrbitLeavesOneTracePixelAtTheStart) {
    Click(form_->RadioButton2);
    Click(form_->RadioButton3);
    RunSomeDays(300);
    Click(form_->Button5);
    for (auto [image, saved] :
         {std::pair{form_->Image2, SavedBackground2}, std::pair{form_->Image3, SavedBackground3}}) {
        const QImage inverted = Inverted(*saved);
        std::set<std::pair<int, int>> trace;
        for (int y = 0; y < 700; ++y)
            for (int x = 0; x < 500; ++x)
                if (image->Picture().Image().pixel(x, y) != inverted.pixel(x, y))
                    trace.insert({x, y});
        EXPECT_EQ(trace, (std::set<std::pair<int, int>>{{194, 632}}));
        EXPECT_EQ(FromQRgb(image->Picture().Image().pixel(194, 632)), clAqua);
    }
}

TEST_F(StartupAndReset, NeuLeavesChoicesSpeedChartAndPauseAlone) {
    Click(form_->RadioButton5);
    Click(form_->RadioButton3);
    Click(form_->RadioButton6);
    SetSpeed(42);
    Click(form_->Button4);
    const double chartTime = ChartTime;
    Click(form_->Button5);
    EXPECT_TRUE(form_->RadioButton5->Checked());
    EXPECT_TRUE(form_->RadioButton3->Checked());
    EXPECT_TRUE(form_->Panel8->Visible());
    EXPECT_EQ(form_->ScrollBar1->Position(), 42);
    EXPECT_TRUE(Paused);
    EXPECT_TRUE(form_->Button6->Visible());
    EXPECT_EQ(ChartTime, chartTime);
    EXPECT_TRUE(StopRequested);
}

} // namespace
