#pragma once

// The star's apparent orbit as a closed chain of pixels, from the orbit model itself.

#include "picture_drawing/pixel_drawing.h"
#include "simulation/orbit_model.h"

#include <QImage>
#include <vector>

// The distinct pixels that StarPixel passes through while the true anomaly runs once
// round from 0 to 2π in `samples` equal steps, in order. The last pixel leads back to
// the first. At another scale than 1 × the pixels are those of a pen a line's width wide
// (their top left pixels) centred on s times the model's positions.
std::vector<SkyPixel> SampledOrbitPath(long double periapsisArgument, int samples,
                                       const DrawingScale& scale);

// The chain without its corner pixels: wherever the pixels before and after a pixel
// already touch (diagonally), that pixel is dropped, so the chain becomes a line one
// pixel thin instead of a staircase. It stays closed and never moves away from the path.
std::vector<SkyPixel> ThinnedChain(std::vector<SkyPixel> chain);

// Connects each pixel of the closed chain to the next one, and the last to the first,
// with lines drawn by a pen `width` pixels wide.
void DrawClosedChain(QImage& picture, const std::vector<SkyPixel>& chain, int width, QRgb colour);

// The orbit of the first revolution (without precession) drawn as a line one pixel wide
// at 1 ×.
void DrawOrbit(ScaledPicture& picture);
