/*
 * Draws hard-edged lines by setting pixels outright, without a painter. Sloping lines walk from
 * end to end and set the pen's pixels through a bounds check, while horizontal and vertical ones
 * map 1 × coordinates through the picture's scale and fill a rectangle clipped beforehand. Both
 * therefore accept coordinates outside the image. Filling writes whole 32-bit pixels, the format
 * the blank pictures have.
 */
#include "picture_drawing/pixel_drawing.h"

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
    int error = dx + dy;
    QPoint p = from;
    for (;;) {
        for (int y = p.y(); y < p.y() + width; ++y)
            for (int x = p.x(); x < p.x() + width; ++x)
                PutPixel(image, x, y, colour);
        if (p == to)
            return;
        // Both tests use the error from before either step, so one round can move diagonally. From
        // (0,0) to (2,1) the error starts at 1, and the pen visits (0,0), (1,1) and (2,1).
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

namespace {

// The pixels [left, right) × [top, bottom), as far as they lie in the picture.
void FillPixels(QImage& image, int left, int top, int right, int bottom, QRgb colour) {
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, image.width());
    bottom = std::min(bottom, image.height());
    for (int y = top; y < bottom; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        // A span wholly outside the image leaves `left` beyond `right` after clipping; starting at
        // the smaller of the two makes it empty instead of reversed.
        std::fill(row + std::min(left, right), row + right, colour);
    }
}

} // namespace

void DrawHorizontalLine(ScaledPicture& picture, int fromX, int toX, int y, QRgb colour, int width) {
    const DrawingScale& scale = picture.scale;
    const int top = scale.LineStart(y, width);
    FillPixels(picture.image, scale.Start(std::min(fromX, toX)), top,
               scale.End(std::max(fromX, toX)), top + scale.LineWidth(width), colour);
}

void DrawVerticalLine(ScaledPicture& picture, int x, int fromY, int toY, QRgb colour, int width) {
    const DrawingScale& scale = picture.scale;
    const int left = scale.LineStart(x, width);
    FillPixels(picture.image, left, scale.Start(std::min(fromY, toY)),
               left + scale.LineWidth(width), scale.End(std::max(fromY, toY)), colour);
}
