// The whole-number scale on a scaled screen: the largest whole number not above the
// desktop's factor at which the whole designed window fits the available area; the
// desktop's factor from its dpi in the X resources.

#include "platform/screen_scale.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

// At scale 2 this size needs 2042 × 1876 device pixels, the limit that the "JustFitting" and
// "OnePixelToo" cases probe.
const QSize Designed(1021, 938);

// One screen: the desktop's factor, the area available and the scale expected for the designed
// window.
struct ScaleCase {
    const char* name;
    double desktopFactor;
    QSize available; // device pixels
    int scale;
};

class WholeNumberScaleTest : public testing::TestWithParam<ScaleCase> {};

TEST_P(WholeNumberScaleTest, IsTheLargestWholeNumberAtWhichTheWindowFits) {
    const ScaleCase& c = GetParam();
    EXPECT_EQ(WholeNumberScale(c.desktopFactor, c.available, Designed), c.scale);
}

// Both limits are exercised. Factor 1.75 on 3840 × 2160 gives 1 although twice the window would
// fit, because the factor caps the scale. Factor 3 on 3840 × 2100 gives 2, since three times 938
// is 2814 and twice is 1876. The factor 1.9999999 counts as 2, so plain truncation would fail. An
// area smaller than the window still gives 1, never 0.
INSTANTIATE_TEST_SUITE_P(
    Screens, WholeNumberScaleTest,
    testing::Values(ScaleCase{"Unscaled", 1.0, {1280, 1024}, 1},
                    ScaleCase{"At125PercentNeverRoundedUp", 1.25, {3840, 2160}, 1},
                    ScaleCase{"At150PercentOnFullHd", 1.5, {1920, 1080}, 1},
                    ScaleCase{"At175PercentOnUltraHd", 1.75, {3840, 2160}, 1},
                    ScaleCase{"At200PercentOnUltraHd", 2.0, {3840, 2160}, 2},
                    ScaleCase{"At200PercentOn1280x1024", 2.0, {1280, 1024}, 1},
                    ScaleCase{"At200PercentJustFitting", 2.0, {2042, 1876}, 2},
                    ScaleCase{"At200PercentOnePixelTooNarrow", 2.0, {2041, 1876}, 1},
                    ScaleCase{"At200PercentOnePixelTooLow", 2.0, {2042, 1875}, 1},
                    ScaleCase{"At300PercentFittingTwice", 3.0, {3840, 2100}, 2},
                    ScaleCase{"At192DpiJustBelowTwo", 1.9999999, {3840, 2160}, 2},
                    ScaleCase{"SmallerThanTheWindow", 1.0, {800, 600}, 1}),
    [](const testing::TestParamInfo<ScaleCase>& info) { return std::string(info.param.name); });

// The desktop's dpi from the X resources, as xrdb and the desktops write them.
struct ResourcesCase {
    const char* name;
    QByteArray resources;
    // Empty where the resources yield no usable dpi.
    std::optional<int> dpi;
};

class XftDpiTest : public testing::TestWithParam<ResourcesCase> {};

TEST_P(XftDpiTest, ReadsTheDesktopsDpi) {
    // Comparing optionals covers both outcomes: two empty ones are equal, and an empty one never
    // equals a number.
    EXPECT_EQ(XftDpi(GetParam().resources), GetParam().dpi);
}

// The name must match as a whole, so Gdk.dpi is passed over, while blanks around the name and the
// colon are accepted. 120.4 comes out as 120. Zero, -96 and 1e9 are readable numbers but are
// refused as a dpi, just like text that is no number. The case names become part of the test
// names, so they have to be unique and without blanks.
INSTANTIATE_TEST_SUITE_P(
    Resources, XftDpiTest,
    testing::Values(ResourcesCase{"None", "", std::nullopt},
                    ResourcesCase{"Alone", "Xft.dpi:\t144\n", 144},
                    ResourcesCase{"AmongOthers",
                                  "Xcursor.size:\t24\nXft.antialias:\t1\nXft.dpi:\t192\n"
                                  "Xft.hinting:\t1\n",
                                  192},
                    ResourcesCase{"SpacesAndFraction", "  Xft.dpi :  120.4", 120},
                    ResourcesCase{"OtherDpiResource", "Gdk.dpi:\t144\n", std::nullopt},
                    ResourcesCase{"NotANumber", "Xft.dpi:\tlarge\n", std::nullopt},
                    ResourcesCase{"Zero", "Xft.dpi:\t0\n", std::nullopt},
                    ResourcesCase{"Negative", "Xft.dpi:\t-96\n", std::nullopt},
                    ResourcesCase{"Absurd", "Xft.dpi:\t1e9\n", std::nullopt}),
    [](const testing::TestParamInfo<ResourcesCase>& info) { return std::string(info.param.name); });

} // namespace
