/*
 * Rasterises lines and filled bands by hand. Lines on a plain image end in PutPixel, which drops
 * whatever falls outside. Bands on a scaled picture go through FillBand, which turns 1 ×
 * coordinates into ranges of real pixels, clips them and writes the rows directly.
 */
#include "pictures/generator/pixel_drawing.h"

#include <algorithm>
#include <cstdlib>

QImage BlankPicture(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(GroundWhite);
    return image;
}

void PutPixel(QImage& image, int x, int y, QRgb colour) {
    if (image.valid(x, y))
        image.setPixel(x, y, colour);
}

void DrawLine(QImage& image, QPoint from, QPoint to, QRgb colour) {
    DrawThickLine(image, from, to, 1, colour);
}

void DrawThickLine(QImage& image, QPoint from, QPoint to, int width, QRgb colour) {
    const int dx = std::abs(to.x() - from.x());
    const int dy = -std::abs(to.y() - from.y());
    const int stepX = from.x() < to.x() ? 1 : -1;
    const int stepY = from.y() < to.y() ? 1 : -1;
    // Weighs the x distance against the negated y distance. From (0, 0) to (3, 1) it starts at 3 −
    // 1 = 2 and the pixels are (0, 0), (1, 0), (2, 1), (3, 1).
    int error = dx + dy;
    QPoint p = from;
    for (;;) {
        for (int y = p.y(); y < p.y() + width; ++y)
            for (int x = p.x(); x < p.x() + width; ++x)
                PutPixel(image, x, y, colour);
        if (p == to)
            return;
        // Taken once before both tests, so the x step cannot sway the y test; when both hold, the
        // step is diagonal.
        const int doubled = 2 * error;
        if (doubled >= dy) {
            error += dy;
            p.rx() += stepX;
        }
        if (doubled <= dx) {
            error += dx;
            p.ry() += stepY;
        }
    }
}

ScaledPicture BlankPicture(int width, int height, const DrawingScale& scale) {
    return {BlankPicture(scale.Length(width), scale.Length(height)), scale};
}

void FillBand(ScaledPicture& picture, int left, int top, int right, int bottom, QRgb colour) {
    const DrawingScale& scale = picture.scale;
    const int fromY = std::max(scale.Start(std::min(top, bottom)), 0);
    const int toY = std::min(scale.End(std::max(top, bottom)), picture.image.height());
    const int fromX = std::max(scale.Start(std::min(left, right)), 0);
    const int toX = std::min(scale.End(std::max(left, right)), picture.image.width());
    for (int y = fromY; y < toY; ++y) {
        auto* row = reinterpret_cast<QRgb*>(picture.image.scanLine(y));
        // A band wholly to the right of the picture has fromX beyond toX; the minimum makes that
        // an empty range.
        std::fill(row + std::min(fromX, toX), row + toX, colour);
    }
}

void DrawHorizontalLine(ScaledPicture& picture, int fromX, int toX, int y, QRgb colour) {
    FillBand(picture, fromX, y, toX, y, colour);
}

void DrawVerticalLine(ScaledPicture& picture, int x, int fromY, int toY, QRgb colour) {
    FillBand(picture, x, fromY, x, toY, colour);
}
