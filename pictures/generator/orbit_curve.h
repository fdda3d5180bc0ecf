#pragma once

// The star's apparent orbit as a closed chain of pixels, from the orbit model itself.

#include "simulation/orbit_model.h"

#include <QImage>
#include <vector>

// The distinct pixels that StarPixel passes through while the true anomaly runs once
// round from 0 to 2π in `samples` equal steps, in order. The last pixel leads back to
// the first.
std::vector<SkyPixel> SampledOrbitPath(long double periapsisArgument, int samples);

// The chain without its corner pixels: wherever the pixels before and after a pixel
// already touch (diagonally), that pixel is dropped, so the chain becomes a line one
// pixel thin instead of a staircase. It stays closed and never moves away from the path.
std::vector<SkyPixel> ThinnedChain(std::vector<SkyPixel> chain);

// Connects each pixel of the closed chain to the next one, and the last to the first,
// with one-pixel lines.
void DrawClosedChain(QImage& picture, const std::vector<SkyPixel>& chain, QRgb colour);

// The orbit of the first revolution (without precession) drawn as a one-pixel line.
void DrawOrbit(QImage& picture);
