#pragma once

// The footprints of the canvas's shapes, worked out in whole numbers so that every
// pixel they touch is defined and the same on every machine. Plain C++, no Qt.

#include <functional>

// A box of pixels, the right and bottom edges exclusive: it covers the pixels
// left..right-1 and top..bottom-1.
struct PixelBox {
    int left, top, right, bottom;
};

using PlotPixel = std::function<void(int x, int y)>;

// Corners given in either order become left ≤ right, top ≤ bottom.
PixelBox Normalised(PixelBox box);

// The filled ellipse in a box: a pixel belongs to it when its centre lies inside or on the
// ellipse inscribed in the box. Of those, the pixels with a left, right, upper or lower
// neighbour outside form the outline, the others the interior. An empty box has no pixels.
bool EllipseContains(const PixelBox& box, int x, int y);
bool OnEllipseOutline(const PixelBox& box, int x, int y); // for a contained pixel

// Visits the ellipse's pixels inside `clip`, row by row, outline and interior apart.
void ForEachEllipsePixel(const PixelBox& box, const PixelBox& clip, const PlotPixel& outline,
                         const PlotPixel& interior);

// The pixels of a line from (x0, y0) towards (x1, y1), the end point excluded: one pixel
// per step along the longer axis (x when both are equal), the other coordinate rounded
// to the nearest whole number, halves away from the start. A line to its own start
// point has no pixels. Only the pixels inside `clip` are visited.
void ForEachLinePixel(int x0, int y0, int x1, int y1, const PixelBox& clip, const PlotPixel& plot);
