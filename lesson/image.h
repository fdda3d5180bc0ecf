#pragma once

// A picture in memory: 32 bits a pixel, 0xffRRGGBB (the layout of Qt's QRgb and of
// QImage::Format_RGB32), rows from the top. The lesson draws its frames into images,
// and the faces show them as they are.

#include "lesson/raster.h"

#include <cstdint>
#include <vector>

using Colour = std::uint32_t;

constexpr Colour Rgb(int red, int green, int blue) {
    return 0xff000000u | (static_cast<Colour>(red & 0xff) << 16) |
           (static_cast<Colour>(green & 0xff) << 8) | static_cast<Colour>(blue & 0xff);
}

class Image {
  public:
    Image() = default;
    // A white picture of the given size.
    Image(int width, int height);
    // Takes `pixels` (width × height of them, rows from the top).
    Image(int width, int height, std::vector<Colour> pixels);

    int Width() const { return width_; }
    int Height() const { return height_; }
    PixelBox Box() const { return {0, 0, width_, height_}; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    // Black outside the picture.
    Colour Pixel(int x, int y) const;
    Colour* Row(int y) { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
    const Colour* Row(int y) const { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
    const Colour* Data() const { return pixels_.data(); }

    bool operator==(const Image&) const = default;

  private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Colour> pixels_;
};
