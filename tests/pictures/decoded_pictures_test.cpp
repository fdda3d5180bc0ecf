// Every built-in BMP picture, as the plain C++ picture data holds it: its bytes are the
// committed file's, and DecodeBmp gives exactly the pixels of the window's Qt image.

#include "picture_test_support.h"
#include "pictures/bmp_decoding.h"
#include "window/built_in_pictures.h"

#include <QByteArray>
#include <cstring>
#include <gtest/gtest.h>

using namespace picture_test;

namespace {

// Follows the embedded bytes of the four BMP pictures, in both languages, along two routes. They
// must equal the file on disk byte for byte, and decoding them must give the same pixels as
// loading the picture through Qt, so that both ways into the program show the same picture. The
// title pictures have no rows in the table, since they are JPEG files.
struct BmpPicture {
    BuiltInPicture which;
    PictureLanguage language;
    const char* file;
};

void PrintTo(const BmpPicture& picture, std::ostream* out) {
    *out << picture.file;
}

class DecodedPictureTest : public testing::TestWithParam<BmpPicture> {};

TEST_P(DecodedPictureTest, BytesAreTheCommittedFile) {
    const auto bytes = BuiltInPictureBytes(GetParam().which, GetParam().language);
    const QByteArray file = ReadPictureFile(GetParam().file);
    // memcmp reads the same number of bytes from both sides, so the sizes must agree before it
    // runs.
    ASSERT_EQ(bytes.size(), static_cast<std::size_t>(file.size()));
    EXPECT_EQ(std::memcmp(bytes.data(), file.constData(), bytes.size()), 0);
}

TEST_P(DecodedPictureTest, PixelsAreThoseOfTheQtImage) {
    const DecodedPicture decoded =
        DecodeBmp(BuiltInPictureBytes(GetParam().which, GetParam().language));
    const QImage expected = LoadBuiltInPicture(GetParam().which, GetParam().language);
    ASSERT_EQ(decoded.width, expected.width());
    ASSERT_EQ(decoded.height, expected.height());
    // The loop below indexes this vector without a range check, using the Qt image's bounds, so a
    // mismatch in any of the three sizes has to stop the test here.
    ASSERT_EQ(decoded.pixels.size(),
              static_cast<std::size_t>(decoded.width) * static_cast<std::size_t>(decoded.height));
    int differing = 0;
    for (int y = 0; y < expected.height(); ++y) {
        // Reading a scan line as QRgb needs a format of 32 bits a pixel, which LoadBuiltInPicture
        // is expected to deliver.
        const auto* row = reinterpret_cast<const QRgb*>(expected.constScanLine(y));
        for (int x = 0; x < expected.width(); ++x) {
            // The decoded pixels lie row after row without padding: in a picture 500 wide, (3, 2)
            // is element 1003.
            const std::uint32_t pixel =
                decoded
                    .pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(decoded.width) +
                            static_cast<std::size_t>(x)];
            // The counter rises only for a differing pixel, and only the first five are printed.
            // Seven differences give five messages and a final count of 7, so a wholly wrong
            // picture does not flood the log.
            if (pixel != row[x] && ++differing <= 5)
                ADD_FAILURE() << "pixel (" << x << ", " << y << "): " << std::hex << pixel
                              << " decoded, " << row[x] << " from Qt";
        }
    }
    EXPECT_EQ(differing, 0);
}

INSTANTIATE_TEST_SUITE_P(
    EveryBmpPicture, DecodedPictureTest,
    testing::Values(
        BmpPicture{BuiltInPicture::PlainSky, PictureLanguage::German, "plain_sky.bmp"},
        BmpPicture{BuiltInPicture::OrbitSky, PictureLanguage::German, "orbit_sky.bmp"},
        BmpPicture{BuiltInPicture::CoordinateSky, PictureLanguage::German, "coordinate_sky.bmp"},
        BmpPicture{BuiltInPicture::VelocityChart, PictureLanguage::German, "velocity_chart.bmp"},
        BmpPicture{BuiltInPicture::PlainSky, PictureLanguage::English, "plain_sky_en.bmp"},
        BmpPicture{BuiltInPicture::OrbitSky, PictureLanguage::English, "orbit_sky_en.bmp"},
        BmpPicture{BuiltInPicture::CoordinateSky, PictureLanguage::English,
                   "coordinate_sky_en.bmp"},
        BmpPicture{BuiltInPicture::VelocityChart, PictureLanguage::English,
                   "velocity_chart_en.bmp"}));

} // namespace
