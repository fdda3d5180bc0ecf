#pragma once

// What the sky view should show with the star on the pixel where each revolution starts
// and ends (4 May 2002, 19 May 2018): the plain sky as it stands after start-up,
// inverted, and the star's disc over it.

#include <QImage>
#include <QPoint>
#include <QRect>

inline const QPoint StarPixel(194, 632);
// The disc as the lesson draws it: 10 × 10 pixels, black outline, yellow fill.
inline const QRect DiscFootprint(189, 627, 10, 10);

// The plain sky picture as it stands after start-up: inverted, light drawings on black.
QImage InvertedPlainSky();

// `sky` with the star's disc drawn over it at StarPixel.
QImage DiscOver(const QImage& sky);
