/*
 * Builds pictures whose pixel vector holds exactly width × height entries, which Row's unchecked
 * pointer arithmetic relies on.
 */
#include "lesson/image.h"

#include <stdexcept>
#include <utility>

Image::Image(int width, int height)
    : width_(width), height_(height),
      pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height),
              Rgb(255, 255, 255)) {}

Image::Image(int width, int height, std::vector<Colour> pixels)
    : width_(width), height_(height), pixels_(std::move(pixels)) {
    // Asks the member for its size, since the parameter has been moved from.
    if (pixels_.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
        throw std::invalid_argument("an image's pixels do not fill its size");
}

Colour Image::Pixel(int x, int y) const {
    return Contains(x, y) ? Row(y)[x] : Rgb(0, 0, 0);
}
