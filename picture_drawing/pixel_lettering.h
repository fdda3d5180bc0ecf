#pragma once

// Lettering for the sky pictures and the chart: glyphs rendered without smoothing, so
// every pixel is either ink or ground, and placed by their ink (the bounding box of
// the black pixels) rather than by font metrics, so that a text lands exactly where the
// picture's layout wants it.

#include "picture_drawing/pixel_drawing.h"

#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>

// The given family at a whole pixel size, without antialiasing and fully hinted.
// Throws std::runtime_error if the family is not installed (a substitute would
// change every text's size).
QFont PixelFont(const QString& family, int pixelSize);

// The text's black pixels on white, cropped to their bounding box.
QImage RenderInk(const QString& text, const QFont& font);

// Copies the black pixels of ink with its top left corner at topLeft, a pixel of the
// scaled picture. At 1 × it throws std::runtime_error if the ink would reach outside
// `allowed`, given in the 1 × picture's pixels. At another scale a font's hinting may
// make a text a pixel wider or taller than its place at that scale: there the place is
// grown by a line's width on every side, and ink beyond that is left out.
void StampInk(ScaledPicture& picture, const QImage& ink, QPoint topLeft, const QRect& allowed);

// The ink's pixels and places are those of the scaled picture.
// Left column that makes the ink end at rightColumn, or centres it on centreColumn
// (half a pixel to the left for an even width).
int LeftForRightEdge(const QImage& ink, int rightColumn);
int LeftForCentre(const QImage& ink, int centreColumn);

// Top row that makes the ink end at bottomRow.
int TopForBottomEdge(const QImage& ink, int bottomRow);
