#pragma once

// The empty 500 × 306 radial-velocity chart: axes with their origin at (36, 198),
// 15 pixels per year and 47 pixels per 1000 km/s, a silver velocity grid, time ticks
// every five years and monospaced labels; the time axis's title in the given language.

#include "pictures/picture_language.h"

#include <QImage>

// The chart drawn at `scale` (simulation/drawing_scale.h), round(500 s) × round(306 s),
// as the sky pictures are (sky_pictures.h). At 1 × it is the built-in chart picture.
QImage DrawVelocityChart(PictureLanguage language, double scale);
