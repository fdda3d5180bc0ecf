#pragma once

// One-pixel drawing on an image, rasterised here so that every pixel is defined:
// no smoothing, end points included, pixels outside the image ignored. A picture drawn
// at a scale is addressed in the pixels of its 1 × version: each of them covers the
// band of pixels that simulation/drawing_scale.h gives it, so a line keeps its
// thickness relative to the picture, and only the colours drawn appear.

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

// The pixels that the 1 × pixels from (left, top) to (right, bottom), inclusive, cover.
void FillBand(ScaledPicture& picture, int left, int top, int right, int bottom, QRgb colour);
void DrawHorizontalLine(ScaledPicture& picture, int fromX, int toX, int y, QRgb colour);
void DrawVerticalLine(ScaledPicture& picture, int x, int fromY, int toY, QRgb colour);
