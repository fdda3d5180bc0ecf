#pragma once

// The built-in pictures for the web page, in a compact form made at build time from
// their BMP files (web/generate.py): runs of equal pixels, each run one word with its
// length above the low bits, which index the picture's palette. The page's download
// stays small; the decoded pixels are DecodeBmp's. Plain C++.

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

struct RunLengthPicture {
    std::string_view name; // the BMP file's name without ".bmp"
    int width;
    int height;
    std::span<const std::uint32_t> palette; // 0xffRRGGBB
    std::span<const std::uint32_t> runs;
    int paletteBits;
};

// Every built-in BMP picture, in both languages.
const std::vector<RunLengthPicture>& RunLengthPictures();

// Throws std::out_of_range for a name that is not among them.
const RunLengthPicture& RunLengthPictureNamed(std::string_view name);

// Row-major, top row first. Throws std::runtime_error if the runs do not cover exactly
// width × height pixels or name a colour outside the palette.
std::vector<std::uint32_t> DecodeRunLength(const RunLengthPicture& picture);
