// The pictures embedded in the program are the committed picture files.

#include "picture_test_support.h"
#include "pictures/built_in_pictures.h"

#include <gtest/gtest.h>

using namespace picture_test;

namespace {

struct EmbeddedPicture {
    BuiltInPicture which;
    const char* file;
    QSize size;
};

void PrintTo(const EmbeddedPicture& picture, std::ostream* out) {
    *out << picture.file;
}

class BuiltInPictureTest : public testing::TestWithParam<EmbeddedPicture> {};

TEST_P(BuiltInPictureTest, LoadsAsRgb32WithThePixelsOfItsFile) {
    const EmbeddedPicture& expected = GetParam();
    const QImage loaded = LoadBuiltInPicture(expected.which);
    ASSERT_EQ(loaded.format(), QImage::Format_RGB32);
    ASSERT_EQ(loaded.size(), expected.size);
    EXPECT_TRUE(loaded == LoadPictureFile(expected.file));
}

INSTANTIATE_TEST_SUITE_P(
    EveryPicture, BuiltInPictureTest,
    testing::Values(
        EmbeddedPicture{BuiltInPicture::PlainSky, "plain_sky.bmp", {500, 700}},
        EmbeddedPicture{BuiltInPicture::OrbitSky, "orbit_sky.bmp", {500, 700}},
        EmbeddedPicture{BuiltInPicture::CoordinateSky, "coordinate_sky.bmp", {500, 700}},
        EmbeddedPicture{BuiltInPicture::VelocityChart, "velocity_chart.bmp", {500, 306}},
        EmbeddedPicture{BuiltInPicture::Title, "title.jpg", {988, 590}}),
    [](const testing::TestParamInfo<EmbeddedPicture>& info) {
        return QString::fromLatin1(info.param.file).section('.', 0, 0).toStdString();
    });

} // namespace
