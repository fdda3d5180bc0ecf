// The web page's compact pictures decode into exactly the pixels of the BMP files, and
// damaged runs are refused.

#include "pictures/bmp_decoding.h"
#include "pictures/built_in_picture.h"
#include "web/run_length_picture.h"

#include <gtest/gtest.h>
#include <ostream>
#include <stdexcept>
#include <string>

namespace {

struct PictureCase {
    BuiltInPicture picture;
    PictureLanguage language;
    const char* name;
};

// GoogleTest finds this overload through the namespace of its argument and prints the picture's
// name in messages instead of the struct's raw bytes.
void PrintTo(const PictureCase& picture, std::ostream* out) {
    *out << picture.name;
}

class WebPictureTest : public testing::TestWithParam<PictureCase> {};

TEST_P(WebPictureTest, DecodesToTheBmpPixels) {
    const DecodedPicture bmp =
        DecodeBmp(BuiltInPictureBytes(GetParam().picture, GetParam().language));
    // The case name is also the key of the compact picture, so a name that is not in the list ends
    // the test with an exception before anything is compared.
    const RunLengthPicture& compact = RunLengthPictureNamed(GetParam().name);
    // The sizes are compared on their own because a flat list of pixels cannot tell a 2 × 3
    // picture from a 3 × 2 one.
    EXPECT_EQ(compact.width, bmp.width);
    EXPECT_EQ(compact.height, bmp.height);
    EXPECT_EQ(DecodeRunLength(compact), bmp.pixels);
}

INSTANTIATE_TEST_SUITE_P(
    EveryPicture, WebPictureTest,
    testing::Values(
        PictureCase{BuiltInPicture::PlainSky, PictureLanguage::German, "plain_sky"},
        PictureCase{BuiltInPicture::OrbitSky, PictureLanguage::German, "orbit_sky"},
        PictureCase{BuiltInPicture::CoordinateSky, PictureLanguage::German, "coordinate_sky"},
        PictureCase{BuiltInPicture::VelocityChart, PictureLanguage::German, "velocity_chart"},
        PictureCase{BuiltInPicture::PlainSky, PictureLanguage::English, "plain_sky_en"},
        PictureCase{BuiltInPicture::OrbitSky, PictureLanguage::English, "orbit_sky_en"},
        PictureCase{BuiltInPicture::CoordinateSky, PictureLanguage::English, "coordinate_sky_en"},
        PictureCase{BuiltInPicture::VelocityChart, PictureLanguage::English, "velocity_chart_en"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WebPictureTest, EveryPictureIsThere) {
    // Eight is four pictures in two languages, as in the suite above; a further picture needs a
    // row there and a new count here.
    EXPECT_EQ(RunLengthPictures().size(), 8u);
    EXPECT_THROW(RunLengthPictureNamed("title"), std::out_of_range);
}

// A 2 × 2 picture of two colours, with a palette index in the low four bits of a run.
constexpr std::uint32_t Palette[] = {0xff000000u, 0xffffffffu};

struct DamageCase {
    const char* what;
    std::vector<std::uint32_t> runs;
};

TEST(WebPictureTest, RefusesDamagedRuns) {
    // A run holds its length above the low four bits. Of the 4 pixels needed, the first case gives
    // 3 and the second 3 + 2 = 5; the third gives the right 2 + 2, but with index 2 where the
    // palette ends at 1.
    const DamageCase cases[] = {
        {"cut short", {3u << 4}},
        {"too long", {3u << 4, 2u << 4 | 1}},
        {"a colour outside the palette", {2u << 4, 2u << 4 | 2}},
    };
    for (const DamageCase& damage : cases) {
        const RunLengthPicture picture{"damaged", 2, 2, Palette, damage.runs, 4};
        EXPECT_THROW(DecodeRunLength(picture), std::runtime_error) << damage.what;
    }
    // The counterpart that must decode: one pixel of index 1, then three of index 0, which fill
    // the 4 pixels exactly.
    const std::vector<std::uint32_t> whole = {1u << 4 | 1, 3u << 4};
    EXPECT_EQ(DecodeRunLength({"whole", 2, 2, Palette, whole, 4}),
              (std::vector<std::uint32_t>{Palette[1], Palette[0], Palette[0], Palette[0]}));
}

} // namespace
