/*
 * Turns the bytes of a BMP file into a top-down array of opaque 32-bit pixels. ReadLayout checks
 * the headers and the length of the pixel data first and throws through Refuse at the first
 * mismatch. The copying loop in DecodeBmp has no bounds checks of its own and relies on that, so a
 * check removed there can turn into a read past the end of the data.
 */
#include "pictures/bmp_decoding.h"

#include <cstddef>
#include <stdexcept>
#include <string>

namespace {

constexpr std::size_t FileHeaderSize = 14;
constexpr std::uint32_t InfoHeaderSize = 40; // BITMAPINFOHEADER
constexpr int BytesPerPixel = 3;
// Far above any built-in picture; keeps a damaged header from asking for gigabytes.
constexpr std::int32_t LargestSide = 10000;

[[noreturn]] void Refuse(const std::string& why) {
    throw std::runtime_error("not a readable BMP file: " + why);
}

// Reads a little-endian number of at most four bytes, from the last byte down to the first: the
// bytes 42 4D give 0x4D42. Every header field is read through here, so a file that ends within the
// fields being read is refused rather than overrun.
std::uint32_t Unsigned(std::span<const unsigned char> bytes, std::size_t offset, std::size_t size) {
    if (offset + size > bytes.size())
        Refuse("the header is cut short");
    std::uint32_t value = 0;
    for (std::size_t i = size; i-- > 0;)
        value = value << 8 | bytes[offset + i];
    return value;
}

std::uint32_t Word(std::span<const unsigned char> bytes, std::size_t offset) {
    return Unsigned(bytes, offset, 2);
}

std::uint32_t DoubleWord(std::span<const unsigned char> bytes, std::size_t offset) {
    return Unsigned(bytes, offset, 4);
}

// The cast keeps the bit pattern, so FF FF FF FF becomes −1 and fails the checks for positive
// sides.
std::int32_t SignedDoubleWord(std::span<const unsigned char> bytes, std::size_t offset) {
    return static_cast<std::int32_t>(DoubleWord(bytes, offset));
}

struct Layout {
    int width;
    int height;
    std::size_t pixelOffset;
    std::size_t rowStride;
};

Layout ReadLayout(std::span<const unsigned char> bytes) {
    if (Word(bytes, 0) != 0x4D42) // "BM"
        Refuse("no BM signature");
    if (DoubleWord(bytes, 14) != InfoHeaderSize)
        Refuse("the info header is not a BITMAPINFOHEADER");
    const std::int32_t width = SignedDoubleWord(bytes, 18);
    const std::int32_t height = SignedDoubleWord(bytes, 22);
    if (width <= 0 || width > LargestSide)
        Refuse("width " + std::to_string(width));
    // A negative height would mean rows top-down, which the built-in pictures never are.
    if (height <= 0 || height > LargestSide)
        Refuse("height " + std::to_string(height));
    if (Word(bytes, 26) != 1)
        Refuse("planes other than 1");
    if (Word(bytes, 28) != 8 * BytesPerPixel)
        Refuse(std::to_string(Word(bytes, 28)) + " bits a pixel, not 24");
    if (DoubleWord(bytes, 30) != 0)
        Refuse("compressed");
    if (DoubleWord(bytes, 46) != 0)
        Refuse("a colour table");
    const std::size_t pixelOffset = DoubleWord(bytes, 10);
    // The pixels may start later than byte 54, as a gap after the headers does no harm, but not
    // earlier.
    if (pixelOffset < FileHeaderSize + InfoHeaderSize)
        Refuse("the pixels overlap the headers");
    // Rounds the row up to a multiple of four bytes: 5 pixels take 15 bytes, and (15 + 3) / 4 * 4
    // = 16.
    const std::size_t rowStride = (static_cast<std::size_t>(width) * BytesPerPixel + 3) / 4 * 4;
    // The offset is compared first, because the unsigned subtraction would wrap round if it lay
    // past the end. Dividing the remaining bytes by the stride, instead of multiplying stride and
    // height, rules out an overflow. Bytes after the last row are accepted.
    if (pixelOffset > bytes.size() ||
        (bytes.size() - pixelOffset) / rowStride < static_cast<std::size_t>(height))
        Refuse("the pixels are cut short");
    return {width, height, pixelOffset, rowStride};
}

} // namespace

DecodedPicture DecodeBmp(std::span<const unsigned char> bytes) {
    const Layout layout = ReadLayout(bytes);
    const auto width = static_cast<std::size_t>(layout.width);
    DecodedPicture picture{
        layout.width, layout.height,
        std::vector<std::uint32_t>(width * static_cast<std::size_t>(layout.height))};
    std::uint32_t* out = picture.pixels.data();
    for (int y = 0; y < layout.height; ++y, out += width) {
        // The file starts with the bottom row: in a picture 3 rows high, output row 0 comes from
        // stored row 2.
        const std::size_t storedRow = static_cast<std::size_t>(layout.height - 1 - y);
        const unsigned char* row = bytes.data() + layout.pixelOffset + storedRow * layout.rowStride;
        for (std::size_t x = 0; x < width; ++x) {
            const unsigned char* pixel = row + x * BytesPerPixel;
            // The file stores blue first. Widening to 32 bits before the shifts keeps them in
            // unsigned arithmetic.
            const std::uint32_t blue = pixel[0], green = pixel[1], red = pixel[2];
            out[x] = 0xFF000000u | red << 16 | green << 8 | blue;
        }
    }
    return picture;
}
