/*
 * Draws shapes and copies pictures by writing straight into an image's rows. Image::Row checks no
 * bounds, so the operations first cut their box to the target, return an empty box if nothing is
 * left, and touch only pixels inside the rest. Discs and lines hand their full geometry to the
 * raster functions along with the cut area. The returned box is that area, which callers can join
 * with Union.
 */
#include "lesson/drawing.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

// The part of the box (exclusive right and bottom, any corners) inside `clip`.
PixelBox Clipped(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom,
                 const PixelBox& clip) {
    // The edges stay 64 bits wide until they are cut, as a corner plus a size may exceed an int.
    // Columns -3 to 7 cut to an image 5 wide become 0 to 5.
    left = std::max<std::int64_t>(left, clip.left);
    top = std::max<std::int64_t>(top, clip.top);
    right = std::min<std::int64_t>(right, clip.right);
    bottom = std::min<std::int64_t>(bottom, clip.bottom);
    if (left >= right || top >= bottom)
        return {};
    // A box that is not empty now lies within `clip`, whose edges are ints, so the casts lose
    // nothing.
    return {static_cast<int>(left), static_cast<int>(top), static_cast<int>(right),
            static_cast<int>(bottom)};
}

} // namespace

// Swapped corners count as empty too, so operations that take a box normalise it first.
bool IsEmpty(const PixelBox& box) {
    return box.left >= box.right || box.top >= box.bottom;
}

PixelBox DrawImage(Image& target, int x, int y, const Image& source) {
    const PixelBox area = Clipped(x, y, std::int64_t{x} + source.Width(),
                                  std::int64_t{y} + source.Height(), target.Box());
    if (IsEmpty(area))
        return {};
    const std::size_t bytes = static_cast<std::size_t>(area.right - area.left) * sizeof(Colour);
    // An image copied into itself further down is copied from the bottom row up, so
    // that every row is read before it is overwritten.
    const bool bottomUp = &source == &target && y > 0;
    for (int i = 0; i < area.bottom - area.top; ++i) {
        const int row = bottomUp ? area.bottom - 1 - i : area.top + i;
        // Subtracting (x, y) turns a target position into a source position: with x = -3, target
        // column 0 reads source column 3. memmove, as the two stretches of a row may overlap when
        // an image is copied into itself with y = 0.
        std::memmove(target.Row(row) + area.left, source.Row(row - y) + (area.left - x), bytes);
    }
    return area;
}

PixelBox CopyBox(Image& target, const Image& source, PixelBox box) {
    box = Normalised(box);
    PixelBox area = Clipped(box.left, box.top, box.right, box.bottom, target.Box());
    // Cut to the source as well, because its rows are read at the same coordinates.
    area = Clipped(area.left, area.top, area.right, area.bottom, source.Box());
    if (IsEmpty(area))
        return {};
    const std::size_t bytes = static_cast<std::size_t>(area.right - area.left) * sizeof(Colour);
    for (int row = area.top; row < area.bottom; ++row)
        std::memcpy(target.Row(row) + area.left, source.Row(row) + area.left, bytes);
    return area;
}

PixelBox SetPixel(Image& target, int x, int y, Colour colour) {
    if (!target.Contains(x, y))
        return {};
    target.Row(y)[x] = colour;
    return {x, y, x + 1, y + 1};
}

PixelBox DrawEllipse(Image& target, PixelBox box, Colour outline, Colour fill) {
    box = Normalised(box);
    const PixelBox area = Clipped(box.left, box.top, box.right, box.bottom, target.Box());
    if (IsEmpty(area))
        return {};
    // The uncut box goes along with the area, since the box and not its visible part defines the
    // disc.
    ForEachEllipsePixel(
        box, area, [&](int x, int y) { target.Row(y)[x] = outline; },
        [&](int x, int y) { target.Row(y)[x] = fill; });
    return area;
}

PixelBox DrawLine(Image& target, int x0, int y0, int x1, int y1, Colour colour) {
    // The + 1 gives a horizontal or vertical line a box one pixel thick instead of an empty one: a
    // line along row 4 spans rows 4 to 5, exclusive. The end point lies in the box although it is
    // not drawn.
    const PixelBox area =
        Clipped(std::min(x0, x1), std::min(y0, y1), std::int64_t{std::max(x0, x1)} + 1,
                std::int64_t{std::max(y0, y1)} + 1, target.Box());
    if (IsEmpty(area))
        return {};
    ForEachLinePixel(x0, y0, x1, y1, area, [&](int x, int y) { target.Row(y)[x] = colour; });
    return area;
}

PixelBox DrawThickLine(Image& target, int x0, int y0, int x1, int y1, int width, Colour colour) {
    const PixelBox area =
        Clipped(std::min(x0, x1), std::min(y0, y1), std::int64_t{std::max(x0, x1)} + width,
                std::int64_t{std::max(y0, y1)} + width, target.Box());
    if (IsEmpty(area))
        return {};
    // The pen's top left pixel may lie up to width − 1 pixels above or left of the area.
    const PixelBox penArea{area.left - (width - 1), area.top - (width - 1), area.right,
                           area.bottom};
    // With width 3 and the area starting at column 0, a pen at column -2 still covers column 0, so
    // it must be visited.
    ForEachLinePixel(x0, y0, x1, y1, penArea, [&](int x, int y) {
        // The pen may stand partly outside the area, so each square is cut before its rows are
        // filled.
        const PixelBox square =
            Clipped(x, y, std::int64_t{x} + width, std::int64_t{y} + width, area);
        for (int row = square.top; row < square.bottom; ++row)
            std::fill(target.Row(row) + square.left, target.Row(row) + square.right, colour);
    });
    return area;
}

PixelBox FillBox(Image& target, PixelBox box, Colour colour) {
    box = Normalised(box);
    const PixelBox area = Clipped(box.left, box.top, box.right, box.bottom, target.Box());
    if (IsEmpty(area))
        return {};
    for (int row = area.top; row < area.bottom; ++row)
        std::fill(target.Row(row) + area.left, target.Row(row) + area.right, colour);
    return area;
}

PixelBox InvertBox(Image& target, PixelBox box) {
    box = Normalised(box);
    const PixelBox area = Clipped(box.left, box.top, box.right, box.bottom, target.Box());
    if (IsEmpty(area))
        return {};
    for (int row = area.top; row < area.bottom; ++row) {
        Colour* pixels = target.Row(row);
        // The XOR flips the three colour channels and the OR keeps the top byte at 0xff: blue
        // 0xff0000ff becomes yellow 0xffffff00, and a second inversion brings blue back.
        for (int x = area.left; x < area.right; ++x)
            pixels[x] = (pixels[x] ^ 0x00ffffffu) | 0xff000000u;
    }
    return area;
}

// An empty box is left out, as its corners would stretch the result: {0, 0, 0, 0} joined with {5,
// 5, 8, 8} must stay {5, 5, 8, 8}.
PixelBox Union(const PixelBox& a, const PixelBox& b) {
    if (IsEmpty(a))
        return b;
    if (IsEmpty(b))
        return a;
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}
