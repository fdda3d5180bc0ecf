/*
 * Finds a built-in picture by comparing names one after another, and expands its runs into a flat
 * vector of palette colours, testing each run before its pixels are added.
 */
#include "web/run_length_picture.h"

#include <stdexcept>
#include <string>

const RunLengthPicture& RunLengthPictureNamed(std::string_view name) {
    for (const RunLengthPicture& picture : RunLengthPictures())
        if (picture.name == name)
            return picture;
    throw std::out_of_range("no built-in picture " + std::string(name));
}

std::vector<std::uint32_t> DecodeRunLength(const RunLengthPicture& picture) {
    const std::size_t size = static_cast<std::size_t>(picture.width) * picture.height;
    const std::uint32_t indexMask = (1u << picture.paletteBits) - 1;
    std::vector<std::uint32_t> pixels;
    pixels.reserve(size);
    for (std::uint32_t run : picture.runs) {
        // With paletteBits 4 the mask is 15, so run 0x52 gives index 2 and length 5.
        const std::uint32_t index = run & indexMask;
        const std::size_t length = run >> picture.paletteBits;
        // Testing before the insert keeps pixels.size() at or below size, so this subtraction
        // cannot wrap.
        if (index >= picture.palette.size() || length > size - pixels.size())
            throw std::runtime_error("damaged picture " + std::string(picture.name));
        pixels.insert(pixels.end(), length, picture.palette[index]);
    }
    if (pixels.size() != size)
        throw std::runtime_error("picture " + std::string(picture.name) + " cut short");
    return pixels;
}
