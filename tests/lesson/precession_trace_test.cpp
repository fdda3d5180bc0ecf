// The precession trace: pixels marked in the two orbit pictures while precession is on
// and the orbit is shown.

#include "lesson_test.h"

#include <set>

namespace {

using PixelSet = std::set<std::pair<int, int>>;

// Pixels of a picture that differ from the saved background inverted once.
PixelSet ChangedPixels(const Image& picture, const Image& saved) {
    // The lesson as first shown has been inverted once, so the saved background is inverted too,
    // on a copy; compared directly, nearly every pixel would count as changed.
    Image inverted = saved;
    InvertBox(inverted, inverted.Box());
    PixelSet changed;
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
            if (picture.Pixel(x, y) != inverted.Pixel(x, y))
                changed.insert({x, y});
    return changed;
}

struct TraceCase {
    const char* name;
    OrbitView view;
    bool precession;
};

class PrecessionTrace : public LessonTest, public testing::WithParamInterface<TraceCase> {};

TEST_P(PrecessionTrace, MarksTheStarsPixelsOnlyWithPrecessionOnAndTheOrbitShown) {
    const auto& c = GetParam();
    StartAsShown();
    lesson_->ChooseOrbitView(c.view);
    lesson_->SetPrecession(c.precession);
    // A set, because the star can stand on the same pixel for several steps and a trace marks it
    // once.
    PixelSet visited;
    OnDayStep([&](int step) {
        visited.insert({lesson_->Model().starX, lesson_->Model().starY});
        // The position of step 400 is recorded before the stop is requested, so the last step
        // taken is among the expected pixels.
        if (step == 400)
            lesson_->RequestStop();
    });
    lesson_->RunOneRevolution();

    const SkyView& sky = lesson_->Sky();
    const PixelSet expected = c.view != OrbitView::Hidden && c.precession ? visited : PixelSet{};
    // Both orbit pictures must carry the same trace whichever of them is chosen, so changing
    // between them during a run loses no marks.
    for (OrbitView view : {OrbitView::Shown, OrbitView::WithCoordinates}) {
        EXPECT_EQ(ChangedPixels(sky.Picture(view), sky.SavedBackground(view)), expected);
        for (auto [x, y] : expected)
            ASSERT_EQ(sky.Picture(view).Pixel(x, y), Rgb(0, 255, 255));
    }
    // The plain sky picture stays unmarked in every case, also when precession is on and an orbit
    // view is chosen.
    EXPECT_EQ(ChangedPixels(sky.Picture(OrbitView::Hidden), sky.SavedBackground(OrbitView::Hidden)),
              PixelSet{});
}

INSTANTIATE_TEST_SUITE_P(Views, PrecessionTrace,
                         testing::Values(TraceCase{"PlainSkyPrecessionOn", OrbitView::Hidden, true},
                                         TraceCase{"OrbitPrecessionOff", OrbitView::Shown, false},
                                         TraceCase{"OrbitPrecessionOn", OrbitView::Shown, true},
                                         TraceCase{"CoordinatesPrecessionOn",
                                                   OrbitView::WithCoordinates, true}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
