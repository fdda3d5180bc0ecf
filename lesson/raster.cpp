#include "lesson/raster.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <utility>

namespace {

using Wide = std::int64_t;

bool Inside(const PixelBox& clip, Wide x, Wide y) {
    return x >= clip.left && x < clip.right && y >= clip.top && y < clip.bottom;
}

// k · minor / major rounded to the nearest whole number, halves away from zero.
Wide ScaledOffset(Wide k, Wide minor, Wide major) {
    const Wide magnitude = (2 * k * std::llabs(minor) + major) / (2 * major);
    return minor < 0 ? -magnitude : magnitude;
}

// The steps k (0 ≤ k < steps) whose coordinate start + direction·k lies in [low, high).
std::pair<Wide, Wide> StepsWithin(Wide start, Wide direction, Wide steps, Wide low, Wide high) {
    Wide first = 0;
    Wide last = steps; // exclusive
    if (direction > 0) {
        first = std::max(first, low - start);
        last = std::min(last, high - start);
    } else if (direction < 0) {
        first = std::max(first, start - (high - 1));
        last = std::min(last, start - low + 1);
    }
    return {first, last};
}

} // namespace

PixelBox Normalised(PixelBox box) {
    if (box.right < box.left)
        std::swap(box.left, box.right);
    if (box.bottom < box.top)
        std::swap(box.top, box.bottom);
    return box;
}

// With w and h the box's width and height and (dx, dy) the offset of the pixel's centre
// from the box's centre, both doubled to stay whole: (dx / w)² + (dy / h)² ≤ 1.
bool EllipseContains(const PixelBox& box, int x, int y) {
    const Wide w = Wide{box.right} - box.left;
    const Wide h = Wide{box.bottom} - box.top;
    if (w <= 0 || h <= 0)
        return false;
    const Wide dx = 2 * Wide{x} + 1 - box.left - box.right;
    const Wide dy = 2 * Wide{y} + 1 - box.top - box.bottom;
    if (std::llabs(dx) > w || std::llabs(dy) > h)
        return false;
    // Extended precision holds every product exactly up to 2^64, which covers boxes of
    // some 46000 pixels a side; beyond that the comparison is close but still the same
    // on every run.
    const long double lhs =
        static_cast<long double>(dx) * dx * h * h + static_cast<long double>(dy) * dy * w * w;
    return lhs <= static_cast<long double>(w) * w * h * h;
}

bool OnEllipseOutline(const PixelBox& box, int x, int y) {
    return !(EllipseContains(box, x - 1, y) && EllipseContains(box, x + 1, y) &&
             EllipseContains(box, x, y - 1) && EllipseContains(box, x, y + 1));
}

void ForEachEllipsePixel(const PixelBox& box, const PixelBox& clip, const PlotPixel& outline,
                         const PlotPixel& interior) {
    const int top = std::max(box.top, clip.top);
    const int bottom = std::min(box.bottom, clip.bottom);
    const int left = std::max(box.left, clip.left);
    const int right = std::min(box.right, clip.right);
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            if (!EllipseContains(box, x, y))
                continue;
            (OnEllipseOutline(box, x, y) ? outline : interior)(x, y);
        }
    }
}

void ForEachLinePixel(int x0, int y0, int x1, int y1, const PixelBox& clip, const PlotPixel& plot) {
    const Wide dx = Wide{x1} - x0;
    const Wide dy = Wide{y1} - y0;
    const bool alongX = std::llabs(dx) >= std::llabs(dy);
    const Wide steps = std::max(std::llabs(dx), std::llabs(dy));
    if (steps == 0)
        return;
    // Only the steps whose major coordinate lies inside the clip are walked, so a long
    // line far outside costs nothing.
    const auto [first, last] = alongX
                                   ? StepsWithin(x0, dx < 0 ? -1 : 1, steps, clip.left, clip.right)
                                   : StepsWithin(y0, dy < 0 ? -1 : 1, steps, clip.top, clip.bottom);
    for (Wide k = first; k < last; ++k) {
        const Wide x = alongX ? x0 + (dx < 0 ? -k : k) : x0 + ScaledOffset(k, dx, steps);
        const Wide y = alongX ? y0 + ScaledOffset(k, dy, steps) : y0 + (dy < 0 ? -k : k);
        if (Inside(clip, x, y))
            plot(static_cast<int>(x), static_cast<int>(y));
    }
}
