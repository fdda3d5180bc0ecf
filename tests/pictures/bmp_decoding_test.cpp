// DecodeBmp without Qt: the pixel order and row padding of a small hand-made file, and
// every kind of data it must refuse rather than read.

#include "pictures/bmp_decoding.h"
#include "pictures/built_in_picture.h"

#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

// Builds a small picture file in memory, then either decodes it and compares the pixels, or spoils
// one property and expects an exception. The damage table holds functions that edit the finished
// bytes in place, mostly by overwriting a header field with the same little-endian helper that
// wrote it. Each damaged case decodes the untouched file first, so that the later exception can be
// put down to the damage. The last test leaves decoding aside and checks that the title pictures
// yield no embedded bytes.
void PutLittleEndian(Bytes& bytes, std::size_t offset, std::uint32_t value, int size) {
    // The multiplication binds before the shift, so byte i is value >> (8 * i), cut to its low
    // eight bits: 0xFFFFFFFD with size 4 is stored as FD FF FF FF. A size above 4 would shift a
    // 32-bit value too far.
    for (int i = 0; i < size; ++i)
        bytes[offset + static_cast<std::size_t>(i)] = static_cast<unsigned char>(value >> 8 * i);
}

// A 24-bit bottom-up BMP file as the picture generator writes one; `rows` top row first.
Bytes BmpFile(const std::vector<std::vector<std::uint32_t>>& rows) {
    // The first row sets the width for the whole file, so there must be at least one row and all
    // must be equally long.
    const int width = static_cast<int>(rows.front().size());
    const int height = static_cast<int>(rows.size());
    // Rounds a row up to a multiple of four bytes: width 3 gives (9 + 3) / 4 * 4 = 12, and two
    // such rows make a file of 54 + 24 = 78 bytes.
    const std::size_t stride = (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4;
    // The zero fill also supplies the header fields not written below, such as compression at 30
    // and the palette count at 46.
    Bytes bytes(54 + stride * static_cast<std::size_t>(height), 0);
    bytes[0] = 'B';
    bytes[1] = 'M';
    PutLittleEndian(bytes, 2, static_cast<std::uint32_t>(bytes.size()), 4);
    PutLittleEndian(bytes, 10, 54, 4);
    PutLittleEndian(bytes, 14, 40, 4);
    PutLittleEndian(bytes, 18, static_cast<std::uint32_t>(width), 4);
    PutLittleEndian(bytes, 22, static_cast<std::uint32_t>(height), 4);
    PutLittleEndian(bytes, 26, 1, 2);
    PutLittleEndian(bytes, 28, 24, 2);
    for (int y = 0; y < height; ++y) {
        // The last row is stored first: with two rows of 12 bytes, row 0 starts at 66 and row 1 at
        // 54.
        std::size_t at = 54 + stride * static_cast<std::size_t>(height - 1 - y);
        for (const std::uint32_t rgb : rows[static_cast<std::size_t>(y)]) {
            PutLittleEndian(bytes, at, rgb, 3); // blue, green, red
            at += 3;
        }
        // Padding that is not zero must not leak into the pixels.
        for (; at < 54 + stride * static_cast<std::size_t>(height - y); ++at)
            bytes[at] = 0xAB;
    }
    return bytes;
}

TEST(BmpDecoding, ReadsRowsTopFirstAndSkipsTheRowPadding) {
    // Three pixels a row: nine bytes and three of padding.
    const std::vector<std::vector<std::uint32_t>> rows = {{0x102030, 0x405060, 0x708090},
                                                          {0xA0B0C0, 0xD0E0F0, 0x010203}};
    const DecodedPicture picture = DecodeBmp(BmpFile(rows));
    EXPECT_EQ(picture.width, 3);
    EXPECT_EQ(picture.height, 2);
    // The input values leave the top byte zero; decoding must set it to 0xFF, opaque alpha.
    EXPECT_EQ(picture.pixels, (std::vector<std::uint32_t>{0xFF102030, 0xFF405060, 0xFF708090,
                                                          0xFFA0B0C0, 0xFFD0E0F0, 0xFF010203}));
}

struct Damage {
    const char* what;
    std::function<void(Bytes&)> apply;
};

void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.what;
}

class RefusedBmp : public testing::TestWithParam<Damage> {};

TEST_P(RefusedBmp, Throws) {
    Bytes bytes = BmpFile({{0x102030, 0x405060, 0x708090}, {0xA0B0C0, 0xD0E0F0, 0x010203}});
    ASSERT_NO_THROW(DecodeBmp(bytes)) << "the undamaged file";
    GetParam().apply(bytes);
    EXPECT_THROW(DecodeBmp(bytes), std::runtime_error);
}

void Resize(Bytes& bytes, std::size_t size) {
    bytes.resize(size);
}

// The negative sizes are two's complement: 0xFFFFFFFD is −3 and 0xFFFFFFFE is −2, the true width
// and height with only the sign turned.
INSTANTIATE_TEST_SUITE_P(
    DamagedOrOtherKinds, RefusedBmp,
    testing::Values(
        Damage{"empty", [](Bytes& b) { Resize(b, 0); }},
        Damage{"cut inside the file header", [](Bytes& b) { Resize(b, 10); }},
        Damage{"cut inside the info header", [](Bytes& b) { Resize(b, 40); }},
        Damage{"headers only", [](Bytes& b) { Resize(b, 54); }},
        Damage{"last pixel row cut by one byte", [](Bytes& b) { Resize(b, b.size() - 1); }},
        Damage{"no BM signature", [](Bytes& b) { b[1] = 'A'; }},
        Damage{"a BITMAPV5HEADER", [](Bytes& b) { PutLittleEndian(b, 14, 124, 4); }},
        Damage{"zero width", [](Bytes& b) { PutLittleEndian(b, 18, 0, 4); }},
        Damage{"negative width", [](Bytes& b) { PutLittleEndian(b, 18, 0xFFFFFFFD, 4); }},
        Damage{"rows top-down", [](Bytes& b) { PutLittleEndian(b, 22, 0xFFFFFFFE, 4); }},
        Damage{"a height far beyond the data",
               [](Bytes& b) { PutLittleEndian(b, 22, 0x7FFFFFFF, 4); }},
        Damage{"two planes", [](Bytes& b) { PutLittleEndian(b, 26, 2, 2); }},
        Damage{"8 bits a pixel", [](Bytes& b) { PutLittleEndian(b, 28, 8, 2); }},
        Damage{"32 bits a pixel", [](Bytes& b) { PutLittleEndian(b, 28, 32, 2); }},
        Damage{"run-length compressed", [](Bytes& b) { PutLittleEndian(b, 30, 1, 4); }},
        Damage{"bit fields", [](Bytes& b) { PutLittleEndian(b, 30, 3, 4); }},
        Damage{"a colour table", [](Bytes& b) { PutLittleEndian(b, 46, 2, 4); }},
        Damage{"pixels inside the headers", [](Bytes& b) { PutLittleEndian(b, 10, 20, 4); }},
        Damage{"pixels beyond the end", [](Bytes& b) {
                   // For the 78-byte file this is offset 79.
                   PutLittleEndian(b, 10, static_cast<std::uint32_t>(b.size()) + 1, 4);
               }}));

TEST(BuiltInPictureBytes, TheTitlePicturesAreLeftToTheQtImages) {
    for (const PictureLanguage language : {PictureLanguage::German, PictureLanguage::English})
        EXPECT_TRUE(BuiltInPictureBytes(BuiltInPicture::Title, language).empty());
}

} // namespace
