#pragma once

// The drawing operations the lesson uses on its images. Each is clipped to the target
// and returns the box it touched (empty when it touched nothing), so that the face can
// show exactly that area anew.

#include "lesson/image.h"
#include "lesson/raster.h"

bool IsEmpty(const PixelBox& box);

// Copies the whole of `source` with its top-left corner at (x, y).
PixelBox DrawImage(Image& target, int x, int y, const Image& source);

// Writes one pixel; a pixel outside the target is ignored.
PixelBox SetPixel(Image& target, int x, int y, Colour colour);

// Copies `box` of `source` to the same place in `target`, both of one size; returns
// the part of the box inside them.
PixelBox CopyBox(Image& target, const Image& source, PixelBox box);

// A disc in the box (corners in either order, right and bottom exclusive), filled with
// `fill` and outlined one pixel wide with `outline` (see raster.h).
PixelBox DrawEllipse(Image& target, PixelBox box, Colour outline, Colour fill);

// A line from (x0, y0) up to, not including, (x1, y1).
PixelBox DrawLine(Image& target, int x0, int y0, int x1, int y1, Colour colour);

// A line from (x0, y0) up to, not including, (x1, y1) drawn with a square pen `width`
// pixels wide whose top left pixel follows the line's pixels; one pixel wide it is
// DrawLine.
PixelBox DrawThickLine(Image& target, int x0, int y0, int x1, int y1, int width, Colour colour);

// Every pixel of the box (corners in either order, right and bottom exclusive) becomes
// `colour`.
PixelBox FillBox(Image& target, PixelBox box, Colour colour);

// Every pixel of the box becomes its inverse (each channel c → 255 − c).
PixelBox InvertBox(Image& target, PixelBox box);

// The smallest box holding both.
PixelBox Union(const PixelBox& a, const PixelBox& b);
