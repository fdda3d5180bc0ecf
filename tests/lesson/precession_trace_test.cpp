// The precession trace: pixels marked in the two orbit pictures while precession is on
// and the orbit is shown.

#include "display/sky_view.h"
#include "window_controls.h"
#include "window_test.h"

#include <set>

namespace {

using PixelSet = std::set<std::pair<int, int>>;

// Pixels of a picture that differ from the saved background inverted once.
PixelSet ChangedPixels(const Bitmap& picture, const Bitmap& saved) {
    QImage inverted = saved.Image();
    inverted.invertPixels();
    PixelSet changed;
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
            if (picture.Image().pixel(x, y) != inverted.pixel(x, y))
                changed.insert({x, y});
    return changed;
}

struct TraceCase {
    const char* name;
    bool orbitShown;
    bool coordinates;
    bool precession;
};

class PrecessionTrace : public WindowTest, public testing::WithParamInterface<TraceCase> {};

TEST_P(PrecessionTrace, MarksTheStarsPixelsOnlyWithPrecessionOnAndTheOrbitShown) {
    const auto& c = GetParam();
    SetSpeed(100);
    if (c.orbitShown)
        Click(c.coordinates ? static_cast<QWidget*>(controls_->orbitWithCoordinatesButton)
                            : controls_->orbitShownButton);
    if (c.precession)
        Click(controls_->precessionOnButton);
    PixelSet visited;
    OnDayStep([&](int step) {
        visited.insert({State().model.starX, State().model.starY});
        if (step == 400)
            State().run.stopRequested = true;
    });
    Click(controls_->oneRevolutionButton);

    const PixelSet expected = c.orbitShown && c.precession ? visited : PixelSet{};
    for (auto [image, saved] :
         {std::pair{controls_->orbitSkyPicture, &window_->Sky().SavedBackground(OrbitView::Shown)},
          std::pair{controls_->coordinateSkyPicture,
                    &window_->Sky().SavedBackground(OrbitView::WithCoordinates)}}) {
        EXPECT_EQ(ChangedPixels(image->Picture(), *saved), expected);
        for (auto [x, y] : expected)
            ASSERT_EQ(image->Picture().Image().pixel(x, y), QColor(Qt::cyan).rgb());
    }
    EXPECT_EQ(ChangedPixels(controls_->plainSkyPicture->Picture(),
                            window_->Sky().SavedBackground(OrbitView::Hidden)),
              PixelSet{});
}

INSTANTIATE_TEST_SUITE_P(Views, PrecessionTrace,
                         testing::Values(TraceCase{"PlainSkyPrecessionOn", false, false, true},
                                         TraceCase{"OrbitPrecessionOff", true, false, false},
                                         TraceCase{"OrbitPrecessionOn", true, false, true},
                                         TraceCase{"CoordinatesPrecessionOn", true, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
