#pragma once

// A pixel of the 500 × 700 sky view, its origin at the top left.

#include <cstdint>

struct SkyPixel {
    std::int32_t x;
    std::int32_t y;
    bool operator==(const SkyPixel&) const = default;
};
