// The sky view and the chart drawn at a scale, as a projector in full screen shows them:
// the lesson takes pictures drawn at the scale and draws the star, the trace, the marks
// and the curve there. The scales are those of the common screens and the steps of the
// size keys.

#include "lesson_test.h"
#include "simulation/drawing_scale.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace {

const double Scales[] = {1.0, 1.15, 1.5, 2.0, 2.3};

// A 1 × picture as the face hands it at `scale`: each pixel takes the colour of the 1 ×
// pixel it lies in, so the scaled picture has only the 1 × picture's colours.
Image AtScale(const Image& picture, double scale) {
    const DrawingScale drawing(scale);
    Image scaled(drawing.Length(picture.Width()), drawing.Length(picture.Height()));
    for (int y = 0; y < scaled.Height(); ++y)
        for (int x = 0; x < scaled.Width(); ++x)
            scaled.Row(y)[x] =
                picture.Pixel(std::min(static_cast<int>(x / scale), picture.Width() - 1),
                              std::min(static_cast<int>(y / scale), picture.Height() - 1));
    return scaled;
}

SkyPictures AtScale(const SkyPictures& pictures, double scale) {
    return {AtScale(pictures.plain, scale), AtScale(pictures.orbit, scale),
            AtScale(pictures.coordinates, scale)};
}

// Few colours, none of them the star's, the trace's or the marks': black drawings and a
// silver grid on white, as the built-in pictures have.
SkyPictures LinePictures() {
    Image plain(500, 700);
    FillBox(plain, {198, 598, 203, 603}, Rgb(0, 0, 0));
    Image orbit = plain;
    DrawLine(orbit, 150, 450, 260, 680, Rgb(0, 0, 0));
    Image coordinates = orbit;
    DrawLine(coordinates, 40, 660, 500, 660, Rgb(0, 0, 0));
    DrawLine(coordinates, 51, 0, 51, 700, Rgb(192, 192, 192));
    return {plain, orbit, coordinates};
}

Image LineChart() {
    Image chart(500, 306);
    DrawLine(chart, 26, 198, 499, 198, Rgb(0, 0, 0));
    DrawLine(chart, 37, 104, 499, 104, Rgb(192, 192, 192));
    return chart;
}

int DaysSinceStart(const Lesson& lesson) {
    return static_cast<int>(std::llround(lesson.Model().currentMjd - orbit::StartMJD));
}

// Runs one revolution as the lesson first shows it, with `atStep(step)` in the first
// dispatch of every day step.
void RunRevolution(ScriptedHost& host, Lesson& lesson, const std::function<void(int)>& atStep) {
    lesson.StartSimulation();
    lesson.ShowSimulation();
    lesson.SetSpeed(100);
    int lastStep = DaysSinceStart(lesson);
    host.SetInput([&] {
        const int step = DaysSinceStart(lesson);
        if (step == lastStep)
            return;
        lastStep = step;
        atStep(step);
    });
    lesson.RunOneRevolution();
    host.SetInput({});
}

// Every look the frame takes in a revolution: the trace, the marks, both inversions,
// each view. Stops at day step 1200.
void VaryTheLook(Lesson& lesson, int step) {
    switch (step) {
    case 1:
        lesson.SetPrecession(true);
        lesson.ChooseOrbitView(OrbitView::WithCoordinates);
        lesson.ShowMeasurements(true);
        break;
    case 400:
    case 900:
        lesson.InvertColours();
        break;
    case 700:
        lesson.ChooseOrbitView(OrbitView::Shown);
        break;
    case 1000:
        lesson.ChooseOrbitView(OrbitView::Hidden);
        break;
    case 1200:
        lesson.RequestStop();
        break;
    default:
        break;
    }
}

bool Checked(int step) {
    return step % 37 == 0;
}

std::set<Colour> ColoursOf(const Image& image) {
    return std::set<Colour>(image.Data(), image.Data() + image.Width() * image.Height());
}

// The box [left, right) of the pixels of `colour`, rows and columns apart.
PixelBox BoxOf(const Image& image, Colour colour) {
    PixelBox box{image.Width(), image.Height(), 0, 0};
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x)
            if (image.Pixel(x, y) == colour)
                box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1),
                       std::max(box.bottom, y + 1)};
    return box;
}

class ScaledViews : public testing::TestWithParam<double> {};

// The frames and the chart at a scale hold only colours that the 1 × frames and chart
// hold in the same looks, and the star's disc stands on s times the model's position.
TEST_P(ScaledViews, HoldOnlyThe1xColoursAndPlaceTheStarByTheModel) {
    const double scale = GetParam();
    std::set<Colour> skyColours;
    std::set<Colour> chartColours;
    std::vector<Image> framesAt1x;
    {
        ScriptedHost host;
        Lesson lesson(host, LinePictures(), LineChart());
        RunRevolution(host, lesson, [&](int step) {
            VaryTheLook(lesson, step);
            if (!Checked(step))
                return;
            const std::set<Colour> sky = ColoursOf(lesson.Sky().Shown());
            skyColours.insert(sky.begin(), sky.end());
            const std::set<Colour> chart = ColoursOf(lesson.Chart().Shown());
            chartColours.insert(chart.begin(), chart.end());
            framesAt1x.push_back(lesson.Sky().Shown());
        });
    }
    ScriptedHost host;
    Lesson lesson(host, LinePictures(), LineChart());
    lesson.SetScale(scale, AtScale(LinePictures(), scale), AtScale(LineChart(), scale));
    std::size_t checks = 0;
    RunRevolution(host, lesson, [&](int step) {
        VaryTheLook(lesson, step);
        if (!Checked(step))
            return;
        const Image& frame = lesson.Sky().Shown();
        ASSERT_EQ(frame.Width(), DrawingScale(scale).Length(500));
        ASSERT_EQ(frame.Height(), DrawingScale(scale).Length(700));
        for (Colour colour : ColoursOf(frame))
            ASSERT_TRUE(skyColours.count(colour)) << std::hex << colour << " at step " << step;
        for (Colour colour : ColoursOf(lesson.Chart().Shown()))
            ASSERT_TRUE(chartColours.count(colour)) << std::hex << colour << " at step " << step;
        if (scale == 1.0) {
            ASSERT_EQ(frame, framesAt1x.at(checks)) << "step " << step;
        }
        // The disc's fill is symmetric about its centre, the corner nearest s times the
        // model's position.
        const PixelBox fill = BoxOf(frame, lesson.Display().starColour);
        const ModelState& model = lesson.Model();
        EXPECT_NEAR((fill.left + fill.right) / 2.0, scale * model.starColumn, 1.0) << step;
        EXPECT_NEAR((fill.top + fill.bottom) / 2.0, scale * model.starRow, 1.0) << step;
        ++checks;
    });
    EXPECT_EQ(checks, framesAt1x.size());
}

// The star's disc measures s times its 1 × width across, exactly twice at 2 ×, with an
// outline as wide as a line there.
TEST_P(ScaledViews, DrawTheStarsDiscAsWideAsScaleTimesIts1xWidth) {
    const double scale = GetParam();
    const auto measure = [](double s, Colour colour) {
        ScriptedHost host;
        const DrawingScale drawing(s);
        const Image white(drawing.Length(500), drawing.Length(700));
        Lesson lesson(host, LinePictures(), LineChart());
        lesson.SetScale(s, {white, white, white}, AtScale(LineChart(), s));
        lesson.StartSimulation();
        lesson.InvertColours(); // dark drawings on a light sky: a blue disc outlined black
        return BoxOf(lesson.Sky().Shown(), colour);
    };
    const PixelBox disc1x = measure(1.0, Rgb(0, 0, 0));
    const PixelBox fill1x = measure(1.0, Rgb(0, 0, 255));
    const PixelBox disc = measure(scale, Rgb(0, 0, 0));
    const PixelBox fill = measure(scale, Rgb(0, 0, 255));
    ASSERT_EQ(disc1x.right - disc1x.left, 10);
    const int width = disc.right - disc.left;
    EXPECT_EQ(disc.bottom - disc.top, width);
    EXPECT_NEAR(width, scale * 10, 1.0);
    // The outline is a line's width on either side.
    EXPECT_EQ(width - (fill.right - fill.left), 2 * DrawingScale(scale).LineWidth());
    if (scale == 2.0) {
        EXPECT_EQ(width, 2 * (disc1x.right - disc1x.left));
        EXPECT_EQ(fill.right - fill.left, 2 * (fill1x.right - fill1x.left));
    }
}

// A scale change in a day step's dispatch leaves the run, its dates and velocities as
// they were; the trace drawn before it is there after it, and back at 1 × the frame,
// the pictures and the chart are those of a lesson that never changed its scale.
TEST_P(ScaledViews, ChangeDuringARunKeepsTheRunTheTraceAndTheChart) {
    const double scale = GetParam();
    constexpr int ScaledAt = 200;
    constexpr int BackAt = 450;
    constexpr int StopAt = 600;
    const SkyPictures pictures = TestSkyPictures();
    const Image chart = TestChartPicture();
    struct Snapshot {
        Image frame, orbitPicture, coordinatePicture, chart;
    };
    const auto snapshotOf = [](const Lesson& lesson) {
        return Snapshot{lesson.Sky().Shown(), lesson.Sky().Picture(OrbitView::Shown),
                        lesson.Sky().Picture(OrbitView::WithCoordinates), lesson.Chart().Shown()};
    };
    const auto script = [&](Lesson& lesson, int step) {
        if (step == 1) {
            lesson.SetPrecession(true);
            lesson.ChooseOrbitView(OrbitView::Shown);
            lesson.ShowMeasurements(true);
        }
        if (step == 150)
            lesson.InvertColours();
        if (step == StopAt)
            lesson.RequestStop();
    };
    std::vector<ModelState> modelAt1x;
    std::vector<std::pair<int, int>> tracedBeforeChange;
    Snapshot backAt1x;
    Snapshot endAt1x;
    {
        ScriptedHost host;
        Lesson lesson(host, pictures, chart);
        RunRevolution(host, lesson, [&](int step) {
            script(lesson, step);
            modelAt1x.push_back(lesson.Model());
            if (step == ScaledAt) {
                const Image& traced = lesson.Sky().Picture(OrbitView::Shown);
                for (int y = 0; y < traced.Height(); ++y)
                    for (int x = 0; x < traced.Width(); ++x)
                        if (traced.Pixel(x, y) == lesson.Display().traceColour)
                            tracedBeforeChange.push_back({x, y});
            }
            if (step == BackAt + 1)
                backAt1x = snapshotOf(lesson);
        });
        endAt1x = snapshotOf(lesson);
    }
    ASSERT_GT(tracedBeforeChange.size(), 50u);

    ScriptedHost host;
    Lesson lesson(host, pictures, chart);
    std::vector<ModelState> model;
    RunRevolution(host, lesson, [&](int step) {
        script(lesson, step);
        model.push_back(lesson.Model());
        if (step == ScaledAt) {
            const int skyChanges = host.skyChanges;
            const int chartChanges = host.chartChanges;
            lesson.SetScale(scale, AtScale(pictures, scale), AtScale(chart, scale));
            EXPECT_EQ(lesson.Scale(), scale);
            EXPECT_TRUE(lesson.RevolutionActive());
            EXPECT_EQ(host.skyChanges, skyChanges + 1);
            EXPECT_EQ(host.chartChanges, chartChanges + 1);
            const DrawingScale drawing(scale);
            const Image& orbitPicture = lesson.Sky().Picture(OrbitView::Shown);
            for (auto [x, y] : tracedBeforeChange)
                ASSERT_EQ(orbitPicture.Pixel(drawing.LineStart(x), drawing.LineStart(y)),
                          lesson.Display().traceColour)
                    << x << "," << y;
        }
        if (step == BackAt)
            lesson.SetScale(1.0, pictures, chart);
        if (step == BackAt + 1) {
            const Snapshot back = snapshotOf(lesson);
            EXPECT_EQ(back.frame, backAt1x.frame);
            EXPECT_EQ(back.orbitPicture, backAt1x.orbitPicture);
            EXPECT_EQ(back.coordinatePicture, backAt1x.coordinatePicture);
            EXPECT_EQ(back.chart, backAt1x.chart);
        }
    });
    const Snapshot end = snapshotOf(lesson);
    EXPECT_EQ(end.frame, endAt1x.frame);
    EXPECT_EQ(end.orbitPicture, endAt1x.orbitPicture);
    EXPECT_EQ(end.chart, endAt1x.chart);
    ASSERT_EQ(model.size(), modelAt1x.size());
    for (std::size_t i = 0; i < model.size(); ++i) {
        ASSERT_EQ(model[i].currentMjd, modelAt1x[i].currentMjd) << i;
        ASSERT_EQ(model[i].radialVelocity, modelAt1x[i].radialVelocity) << i;
        ASSERT_EQ(model[i].starX, modelAt1x[i].starX) << i;
        ASSERT_EQ(model[i].starY, modelAt1x[i].starY) << i;
    }
}

// "Neu" at a scale brings back the pictures handed in at that scale, and the bare chart.
TEST_P(ScaledViews, NewRestoresTheBackgroundsAtTheScale) {
    const double scale = GetParam();
    const SkyPictures scaled = AtScale(TestSkyPictures(), scale);
    const Image chart = AtScale(LineChart(), scale);
    ScriptedHost host;
    Lesson lesson(host, TestSkyPictures(), LineChart());
    lesson.SetScale(scale, scaled, chart);
    RunRevolution(host, lesson, [&](int step) {
        if (step == 1) {
            lesson.SetPrecession(true);
            lesson.ChooseOrbitView(OrbitView::Shown);
        }
        if (step == 300) {
            lesson.SetPrecession(false); // no trace on the start pixel after "Neu"
            lesson.Reset();
        }
    });
    const auto inverted = [](Image picture) {
        InvertBox(picture, picture.Box());
        return picture;
    };
    EXPECT_EQ(lesson.Sky().Picture(OrbitView::Hidden), inverted(scaled.plain));
    EXPECT_EQ(lesson.Sky().Picture(OrbitView::Shown), inverted(scaled.orbit));
    EXPECT_EQ(lesson.Sky().Picture(OrbitView::WithCoordinates), inverted(scaled.coordinates));
    EXPECT_EQ(lesson.Chart().Shown(), chart);
}

INSTANTIATE_TEST_SUITE_P(Scales, ScaledViews, testing::ValuesIn(Scales), [](const auto& info) {
    return "Times" + std::to_string(std::lround(info.param * 100));
});

// Pictures not drawn at the scale asked for are refused, and nothing changes.
TEST_F(LessonTest, RefusesPicturesOfAnotherSizeThanTheScaleAsks) {
    StartAsShown();
    const Image frame = lesson_->Sky().Shown();
    EXPECT_THROW(lesson_->SetScale(2.0, TestSkyPictures(), AtScale(TestChartPicture(), 2.0)),
                 std::invalid_argument);
    EXPECT_THROW(lesson_->SetScale(2.0, AtScale(TestSkyPictures(), 2.0), TestChartPicture()),
                 std::invalid_argument);
    EXPECT_THROW(lesson_->SetScale(0.0, TestSkyPictures(), TestChartPicture()),
                 std::invalid_argument);
    EXPECT_EQ(lesson_->Scale(), 1.0);
    EXPECT_EQ(lesson_->Sky().Shown(), frame);
}

} // namespace
