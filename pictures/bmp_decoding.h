#pragma once

// Reads the built-in pictures' BMP files without Qt. It reads exactly the kind the
// picture generator writes: a BITMAPINFOHEADER, 24 bits a pixel, uncompressed, rows
// bottom-up, each padded to four bytes. Anything else is refused.

#include <cstdint>
#include <span>
#include <vector>

struct DecodedPicture {
    int width;
    int height;
    // Row-major, top row first; each pixel 0xFFRRGGBB, as QImage::Format_RGB32 holds it.
    std::vector<std::uint32_t> pixels;
};

// Throws std::runtime_error for data that is not such a file, or is cut short.
DecodedPicture DecodeBmp(std::span<const unsigned char> bytes);
