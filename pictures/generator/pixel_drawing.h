#pragma once

// One-pixel drawing on an image, rasterised here so that every pixel is defined:
// no smoothing, end points included, pixels outside the image ignored.

#include <QImage>
#include <QPoint>

constexpr QRgb GroundWhite = qRgb(255, 255, 255);
constexpr QRgb DrawingBlack = qRgb(0, 0, 0);
constexpr QRgb GridSilver = qRgb(192, 192, 192);

// A white image of the given size in QImage::Format_RGB32.
QImage BlankPicture(int width, int height);

void PutPixel(QImage& image, int x, int y, QRgb colour);
void DrawHorizontalLine(QImage& image, int fromX, int toX, int y, QRgb colour);
void DrawVerticalLine(QImage& image, int x, int fromY, int toY, QRgb colour);

// A straight line of single pixels (Bresenham), both end points included.
void DrawLine(QImage& image, QPoint from, QPoint to, QRgb colour);
