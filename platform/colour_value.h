/*
 * Colours as plain integers, taken apart and put together with shifts and masks, also in constant
 * expressions.
 */
#pragma once

// A colour number of the form $00BBGGRR: red in bits 0-7, green in 8-15, blue in 16-23.

#include <cstdint>

using ColourValue = std::uint32_t;

constexpr ColourValue clBlack = 0x00000000;
constexpr ColourValue clWhite = 0x00FFFFFF;
constexpr ColourValue clBlue = 0x00FF0000;
constexpr ColourValue clYellow = 0x0000FFFF;
constexpr ColourValue clRed = 0x000000FF;
constexpr ColourValue clAqua = 0x00FFFF00;

constexpr int RedOf(ColourValue c) {
    return static_cast<int>(c & 0xFF);
}
constexpr int GreenOf(ColourValue c) {
    return static_cast<int>((c >> 8) & 0xFF);
}
constexpr int BlueOf(ColourValue c) {
    return static_cast<int>((c >> 16) & 0xFF);
}
// Each channel must be 0 to 255, as nothing is masked: a red of 256 would set green's lowest bit.
// (255, 255, 0) gives 0x0000FFFF, clYellow.
constexpr ColourValue ColourFromRgb(int r, int g, int b) {
    return static_cast<ColourValue>(r) | (static_cast<ColourValue>(g) << 8) |
           (static_cast<ColourValue>(b) << 16);
}
