// The pictures embedded in the program are the committed picture files, in each picture
// language.

#include "picture_test_support.h"
#include "window/built_in_pictures.h"

#include <gtest/gtest.h>

using namespace picture_test;

namespace {

// Loads each built-in picture in both languages through LoadBuiltInPicture and compares it with
// its file as LoadPictureFile reads it. The table ties a picture and a language to a file name and
// a size, and one parameterised test runs over its rows. A separate test sets the two languages of
// each picture against each other, which would catch a German picture stored under both names,
// something the comparison with the files cannot see.
struct EmbeddedPicture {
    BuiltInPicture which;
    PictureLanguage language;
    const char* file;
    QSize size;
};

// Relies on there being two languages: whatever is not German is named English. The name goes into
// both failure messages and test names.
const char* LanguageName(PictureLanguage language) {
    return language == PictureLanguage::German ? "German" : "English";
}

void PrintTo(const EmbeddedPicture& picture, std::ostream* out) {
    *out << picture.file << " for " << LanguageName(picture.language);
}

class BuiltInPictureTest : public testing::TestWithParam<EmbeddedPicture> {};

TEST_P(BuiltInPictureTest, LoadsAsRgb32WithThePixelsOfItsFile) {
    const EmbeddedPicture& expected = GetParam();
    const QImage loaded = LoadBuiltInPicture(expected.which, expected.language);
    // Format and size are asserted first because the image comparison below only answers yes or no
    // and would not tell which of them was wrong.
    ASSERT_EQ(loaded.format(), QImage::Format_RGB32);
    ASSERT_EQ(loaded.size(), expected.size);
    EXPECT_TRUE(loaded == LoadPictureFile(expected.file));
    // Only the German rows check the call without a language; in the English rows it would have to
    // differ, as the last test demands.
    if (expected.language == PictureLanguage::German) {
        EXPECT_TRUE(LoadBuiltInPicture(expected.which) == loaded)
            << "callers that name no language get the German picture";
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryPicture, BuiltInPictureTest,
    testing::Values(
        EmbeddedPicture{
            BuiltInPicture::PlainSky, PictureLanguage::German, "plain_sky.bmp", {500, 700}},
        EmbeddedPicture{
            BuiltInPicture::OrbitSky, PictureLanguage::German, "orbit_sky.bmp", {500, 700}},
        EmbeddedPicture{BuiltInPicture::CoordinateSky,
                        PictureLanguage::German,
                        "coordinate_sky.bmp",
                        {500, 700}},
        EmbeddedPicture{BuiltInPicture::VelocityChart,
                        PictureLanguage::German,
                        "velocity_chart.bmp",
                        {500, 306}},
        EmbeddedPicture{BuiltInPicture::Title, PictureLanguage::German, "title.jpg", {988, 590}},
        EmbeddedPicture{
            BuiltInPicture::PlainSky, PictureLanguage::English, "plain_sky_en.bmp", {500, 700}},
        EmbeddedPicture{
            BuiltInPicture::OrbitSky, PictureLanguage::English, "orbit_sky_en.bmp", {500, 700}},
        EmbeddedPicture{BuiltInPicture::CoordinateSky,
                        PictureLanguage::English,
                        "coordinate_sky_en.bmp",
                        {500, 700}},
        EmbeddedPicture{BuiltInPicture::VelocityChart,
                        PictureLanguage::English,
                        "velocity_chart_en.bmp",
                        {500, 306}},
        EmbeddedPicture{
            BuiltInPicture::Title, PictureLanguage::English, "title_en.jpg", {988, 590}}),
    [](const testing::TestParamInfo<EmbeddedPicture>& info) {
        // GoogleTest allows no dot in a test name, so the file name is cut at its first one:
        // "plain_sky_en.bmp" becomes "plain_sky_en_for_English". The names must also be unique,
        // which the distinct file names ensure.
        return QString::fromLatin1(info.param.file).section('.', 0, 0).toStdString() + "_for_" +
               LanguageName(info.param.language);
    });

// Every picture carries lettering, so its English file must not be a copy of the German
// one.
TEST(BuiltInPictures, LetteredPicturesDifferBetweenTheLanguages) {
    for (BuiltInPicture which :
         {BuiltInPicture::PlainSky, BuiltInPicture::OrbitSky, BuiltInPicture::CoordinateSky,
          BuiltInPicture::VelocityChart, BuiltInPicture::Title}) {
        // A failed expectation does not end the loop, so the remaining pictures are still
        // compared; the printed number is the picture's enum value.
        EXPECT_FALSE(LoadBuiltInPicture(which, PictureLanguage::German) ==
                     LoadBuiltInPicture(which, PictureLanguage::English))
            << static_cast<int>(which);
    }
}

} // namespace
