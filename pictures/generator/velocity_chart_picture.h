#pragma once

// The empty 500 × 306 radial-velocity chart: axes with their origin at (36, 198),
// 15 pixels per year and 47 pixels per 1000 km/s, a silver velocity grid, time ticks
// every five years and monospaced labels; the time axis's title in the given language.

#include "pictures/picture_language.h"

#include <QImage>

QImage DrawVelocityChart(PictureLanguage language);
