#pragma once

// One-pixel drawing on an image, rasterised here so that every pixel is defined:
// no smoothing, end points included, pixels outside the image ignored. A picture drawn
// at a scale is addressed in the pixels of its 1 × version and placed as
// simulation/drawing_scale.h maps them, so that a line is as wide as every other line
// of its 1 × width, and only the colours drawn appear.

#include "simulation/drawing_scale.h"

#include <QImage>
#include <QPoint>

constexpr QRgb GroundWhite = qRgb(255, 255, 255);
constexpr QRgb DrawingBlack = qRgb(0, 0, 0);
constexpr QRgb GridSilver = qRgb(192, 192, 192);

// A white image of the given size in QImage::Format_RGB32.
QImage BlankPicture(int width, int height);

void PutPixel(QImage& image, int x, int y, QRgb colour);

// A straight line of single pixels (Bresenham), both end points included.
void DrawLine(QImage& image, QPoint from, QPoint to, QRgb colour);
// The same line drawn with a square pen `width` pixels wide whose top left pixel follows
// the line's pixels.
void DrawThickLine(QImage& image, QPoint from, QPoint to, int width, QRgb colour);

// A picture drawn at a scale, and what it is drawn in: a width × height picture of the
// 1 × pictures' pixels.
struct ScaledPicture {
    QImage image;
    DrawingScale scale;
};

// A white picture of the 1 × size width × height, drawn at `scale`.
ScaledPicture BlankPicture(int width, int height, const DrawingScale& scale);

// Lines along a row or a column of the 1 × picture, `width` 1 × pixels wide from the
// row `y` down or the column `x` rightwards: lengthwise they cover the bands of their
// end pixels, so that they meet the lines they end at; across they are
// DrawingScale::LineWidth(width) pixels wide wherever they lie.
void DrawHorizontalLine(ScaledPicture& picture, int fromX, int toX, int y, QRgb colour,
                        int width = 1);
void DrawVerticalLine(ScaledPicture& picture, int x, int fromY, int toY, QRgb colour,
                      int width = 1);
