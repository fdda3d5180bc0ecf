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

void DrawHorizontalLine(QImage& image, int fromX, int toX, int y, QRgb colour) {
    for (int x = std::min(fromX, toX); x <= std::max(fromX, toX); ++x)
        PutPixel(image, x, y, colour);
}

void DrawVerticalLine(QImage& image, int x, int fromY, int toY, QRgb colour) {
    for (int y = std::min(fromY, toY); y <= std::max(fromY, toY); ++y)
        PutPixel(image, x, y, colour);
}

void DrawLine(QImage& image, QPoint from, QPoint to, QRgb colour) {
    const int dx = std::abs(to.x() - from.x());
    const int dy = -std::abs(to.y() - from.y());
    const int stepX = from.x() < to.x() ? 1 : -1;
    const int stepY = from.y() < to.y() ? 1 : -1;
    int error = dx + dy;
    QPoint p = from;
    for (;;) {
        PutPixel(image, p.x(), p.y(), colour);
        if (p == to)
            return;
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
