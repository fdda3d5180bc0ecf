// The committed picture files have the stored formats the program relies on: complete
// uncompressed 24-bit bottom-up bitmaps without palette, and a baseline JPEG with
// half-resolution chroma.

#include "picture_test_support.h"

#include <array>
#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

using namespace picture_test;

namespace {

// Reads header fields straight from the stored bytes, so that the tests see the file itself and
// not what an image reader makes of it. Bitmap fields sit at fixed offsets in little-endian order.
// JPEG segments vary in length and store numbers big-endian, so FindFrameHeader has to step from
// one to the next before the test can check the frame. The bitmaps' row order is tested apart from
// their headers, by looking at a black pixel and its white mirror pixel.
std::uint32_t Little(const QByteArray& bytes, int offset, int size) {
    std::uint32_t value = 0;
    // Goes from the highest byte down, so each shift makes room for the next lower one: 36 00
    // gives 0x0036 = 54. The cast to an unsigned byte keeps values from 0x80 up from spreading
    // their sign into the higher bits.
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | static_cast<std::uint8_t>(bytes[offset + i]);
    return value;
}

struct BitmapFile {
    const char* name;
    int width;
    int height;
    // Headers plus padded rows: 500 pixels fill 1500 bytes exactly, so 700 rows give 54 + 1050000
    // and 306 rows give 54 + 459000.
    qsizetype fileSize;
    // Must be chosen so that the pixel mirrored top to bottom is white: for (111, 196) in 306 rows
    // that is (111, 109).
    QPoint blackPixel; // a pixel of the drawing, to check the row order
};

void PrintTo(const BitmapFile& file, std::ostream* out) {
    *out << file.name;
}

class BitmapFileTest : public testing::TestWithParam<BitmapFile> {};

TEST_P(BitmapFileTest, IsACompleteUncompressedBottomUp24BitBitmapWithoutPalette) {
    const BitmapFile& expected = GetParam();
    const QByteArray bytes = ReadPictureFile(expected.name);
    // The reads below use fixed offsets, so a file of the wrong length must end the test here.
    ASSERT_EQ(bytes.size(), expected.fileSize);
    EXPECT_EQ(bytes.left(2), QByteArray("BM"));
    EXPECT_EQ(Little(bytes, 2, 4), static_cast<std::uint32_t>(expected.fileSize));
    EXPECT_EQ(Little(bytes, 10, 4), 54u) << "pixel data must follow the two headers directly";
    EXPECT_EQ(Little(bytes, 14, 4), 40u) << "information header";
    EXPECT_EQ(Little(bytes, 18, 4), static_cast<std::uint32_t>(expected.width));
    EXPECT_EQ(Little(bytes, 22, 4), static_cast<std::uint32_t>(expected.height))
        << "a positive height means rows bottom-up";
    EXPECT_EQ(Little(bytes, 26, 2), 1u) << "planes";
    EXPECT_EQ(Little(bytes, 28, 2), 24u) << "bits per pixel";
    EXPECT_EQ(Little(bytes, 30, 4), 0u) << "BI_RGB, uncompressed";
    EXPECT_EQ(Little(bytes, 46, 4), 0u) << "colours in a palette";
}

// Reads the stored bytes directly: row y of the picture is stored (height − 1 − y)
// rows after the start of the pixel data, in blue, green, red order.
TEST_P(BitmapFileTest, StoresItsBottomRowFirst) {
    const BitmapFile& expected = GetParam();
    const QByteArray bytes = ReadPictureFile(expected.name);
    const int rowSize = (3 * expected.width + 3) / 4 * 4;
    // For (111, 196) in the 500 by 306 chart the offset is 54 + 109 * 1500 + 333 = 163887. mid()
    // stops at the end of the array, so an offset too near the end gives fewer than three bytes
    // and the comparison fails.
    const auto storedPixel = [&](int x, int y) {
        const int offset = 54 + (expected.height - 1 - y) * rowSize + 3 * x;
        return bytes.mid(offset, 3);
    };
    const QPoint p = expected.blackPixel;
    // With the rows stored top first, this pixel and its mirror would change places and both
    // checks would fail. Black and white have three equal bytes, so the order of the channels
    // plays no part.
    EXPECT_EQ(storedPixel(p.x(), p.y()), QByteArray(3, '\0'));
    EXPECT_EQ(storedPixel(p.x(), expected.height - 1 - p.y()), QByteArray(3, '\xFF'));
}

INSTANTIATE_TEST_SUITE_P(
    StoredBitmaps, BitmapFileTest,
    testing::Values(BitmapFile{"plain_sky.bmp", 500, 700, 1050054, {200, 600}},
                    BitmapFile{"orbit_sky.bmp", 500, 700, 1050054, {200, 600}},
                    BitmapFile{"coordinate_sky.bmp", 500, 700, 1050054, {200, 600}},
                    BitmapFile{"velocity_chart.bmp", 500, 306, 459054, {111, 196}},
                    BitmapFile{"plain_sky_en.bmp", 500, 700, 1050054, {200, 600}},
                    BitmapFile{"orbit_sky_en.bmp", 500, 700, 1050054, {200, 600}},
                    BitmapFile{"coordinate_sky_en.bmp", 500, 700, 1050054, {200, 600}},
                    BitmapFile{"velocity_chart_en.bmp", 500, 306, 459054, {111, 196}}),
    [](const testing::TestParamInfo<BitmapFile>& info) {
        return QString::fromLatin1(info.param.name).section('.', 0, 0).toStdString();
    });

// The zeros remain if no frame header is found, and the test's marker check then fails.
struct FrameHeader {
    int marker = 0;
    int precision = 0;
    int height = 0;
    int width = 0;
    // Component id with its horizontal and vertical sampling factors.
    std::vector<std::array<int, 3>> components;
};

int Big16(const QByteArray& bytes, int offset) {
    return (static_cast<std::uint8_t>(bytes[offset]) << 8) |
           static_cast<std::uint8_t>(bytes[offset + 1]);
}

// Walks the marker segments up to the start of the scan and returns the frame header.
FrameHeader FindFrameHeader(const QByteArray& jpeg) {
    FrameHeader frame;
    int offset = 2; // after the start-of-image marker
    // A segment opens with two marker bytes and two length bytes; the walk ends where these no
    // longer fit or no 0xFF stands.
    while (offset + 4 <= jpeg.size() && static_cast<std::uint8_t>(jpeg[offset]) == 0xFF) {
        const int marker = static_cast<std::uint8_t>(jpeg[offset + 1]);
        const int length = Big16(jpeg, offset + 2);
        // Three markers within the range are not frame headers: C4 defines Huffman tables, C8 is
        // reserved and CC sets arithmetic coding conditions.
        const bool startOfFrame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (startOfFrame) {
            frame.marker = marker;
            frame.precision = static_cast<std::uint8_t>(jpeg[offset + 4]);
            // Height is stored before width.
            frame.height = Big16(jpeg, offset + 5);
            frame.width = Big16(jpeg, offset + 7);
            const int count = static_cast<std::uint8_t>(jpeg[offset + 9]);
            for (int i = 0; i < count; ++i) {
                const int base = offset + 10 + 3 * i;
                // One byte holds both factors, the horizontal one in the upper half: 0x21 would
                // mean 2 across and 1 down.
                const int factors = static_cast<std::uint8_t>(jpeg[base + 1]);
                frame.components.push_back(
                    {static_cast<std::uint8_t>(jpeg[base]), factors >> 4, factors & 0x0F});
            }
        }
        // Compressed data follows the scan header and has no segment lengths to step by.
        if (marker == 0xDA)
            break;
        // The length counts its own two bytes but not the marker's. A frame header with three
        // components has length 8 + 3 * 3 = 17, so the next marker is 19 bytes on.
        offset += 2 + length;
    }
    return frame;
}

class TitlePictureFile : public testing::TestWithParam<const char*> {};

TEST_P(TitlePictureFile, IsABaselineJpegOf988By590WithHalfResolutionChroma) {
    const QByteArray jpeg = ReadPictureFile(GetParam());
    // With fewer than four bytes the start and end markers would overlap.
    ASSERT_GE(jpeg.size(), 4);
    EXPECT_EQ(jpeg.left(2), QByteArray("\xFF\xD8", 2)) << "start of image";
    EXPECT_EQ(jpeg.right(2), QByteArray("\xFF\xD9", 2)) << "end of image";
    const FrameHeader frame = FindFrameHeader(jpeg);
    EXPECT_EQ(frame.marker, 0xC0) << "SOF0, baseline sequential";
    EXPECT_EQ(frame.precision, 8);
    EXPECT_EQ(frame.width, 988);
    EXPECT_EQ(frame.height, 590);
    // The three components are indexed below, so another count has to stop the test.
    ASSERT_EQ(frame.components.size(), 3u);
    // Factors count relative to the largest: 2 by 2 here against 1 by 1 for the others means one
    // chroma sample for each block of four pixels.
    EXPECT_EQ(frame.components[0], (std::array<int, 3>{1, 2, 2})) << "luma Y at full resolution";
    EXPECT_EQ(frame.components[1], (std::array<int, 3>{2, 1, 1})) << "Cb at half resolution";
    EXPECT_EQ(frame.components[2], (std::array<int, 3>{3, 1, 1})) << "Cr at half resolution";
}

INSTANTIATE_TEST_SUITE_P(
    StoredJpegs, TitlePictureFile, testing::Values("title.jpg", "title_en.jpg"),
    [](const testing::TestParamInfo<const char*>& info) {
        // Drops the extension, because a dot is not allowed in a test name.
        return QString::fromLatin1(info.param).section('.', 0, 0).toStdString();
    });

} // namespace
