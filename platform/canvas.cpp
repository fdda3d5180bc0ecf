/*
 * Draws by writing pixels straight into the surface's image. Each drawing operation first limits
 * itself to the surface and returns if nothing is left, so no write leaves the image and no empty
 * area is reported. Pixel and InvertRect call PrepareToRead before they read, and SurfaceChanged
 * comes last, once the pixels are in place.
 */
#include "platform/canvas.h"

#include "platform/bitmap.h"
#include "platform/canvas_surface.h"
#include "platform/raster.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

constexpr QRgb OpaqueBits = 0xff000000u;

// scanLine detaches an image that shares its pixels, so writing here leaves other copies as they
// were; constScanLine below does not detach.
QRgb* Row(QImage& image, int y) {
    return reinterpret_cast<QRgb*>(image.scanLine(y));
}

const QRgb* ConstRow(const QImage& image, int y) {
    return reinterpret_cast<const QRgb*>(image.constScanLine(y));
}

// Uses the width and height because QRect's right() and bottom() are inclusive: a rectangle at (2,
// 3) of size 4 by 5 becomes {2, 3, 6, 8}.
PixelBox BoxOf(const QRect& rect) {
    return {rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height()};
}

// The part of the box (exclusive right and bottom, any 32-bit corners) inside `clip`.
QRect ClippedRect(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom,
                  const QRect& clip) {
    // The sums are 64-bit so that a corner near the limit of int cannot overflow. A span from -3
    // to 7 on a surface 100 wide is cut to 0 to 7.
    left = std::max<std::int64_t>(left, clip.left());
    top = std::max<std::int64_t>(top, clip.top());
    right = std::min<std::int64_t>(right, std::int64_t{clip.left()} + clip.width());
    bottom = std::min<std::int64_t>(bottom, std::int64_t{clip.top()} + clip.height());
    if (left >= right || top >= bottom)
        return {};
    return QRect(static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
                 static_cast<int>(bottom - top));
}

// Source copy of a row of pixels. A bitmap's pixels are RGB32, whose alpha byte Qt keeps
// at 0xff, so the row is also right, opaque, in a premultiplied ARGB32 surface.
void CopyRow(QRgb* target, const QRgb* source, int count) {
    std::memcpy(target, source, static_cast<std::size_t>(count) * sizeof(QRgb));
}

} // namespace

QRect Canvas::ClipRect() const {
    return surface_.SurfacePixels().rect();
}

void Canvas::Draw(int x, int y, const Bitmap& source) {
    QImage& target = surface_.SurfacePixels();
    const QRect area = ClippedRect(x, y, std::int64_t{x} + source.Width(),
                                   std::int64_t{y} + source.Height(), target.rect());
    if (area.isEmpty())
        return;
    // Drawing a bitmap into itself must read the pixels as they were before.
    const QImage pixels = &source.Image() == &target ? target.copy() : source.Image();
    // Skips the source columns cut off on the left: with x = -3 the area starts at 0 and copying
    // starts at source column 3.
    const int sourceLeft = area.left() - x;
    for (int row = area.top(); row <= area.bottom(); ++row)
        CopyRow(Row(target, row) + area.left(), ConstRow(pixels, row - y) + sourceLeft,
                area.width());
    surface_.SurfaceChanged(area, true);
}

void Canvas::SetPixel(int x, int y, QRgb colour) {
    QImage& target = surface_.SurfacePixels();
    if (!target.rect().contains(x, y))
        return;
    Row(target, y)[x] = colour;
    surface_.SurfaceChanged(QRect(x, y, 1, 1), true);
}

QRgb Canvas::Pixel(int x, int y) const {
    QImage& target = surface_.SurfacePixels();
    if (!target.rect().contains(x, y))
        return qRgb(0, 0, 0);
    // Must come before the read, as the surface may fill in the pixel only now.
    surface_.PrepareToRead(QRect(x, y, 1, 1));
    return ConstRow(target, y)[x];
}

void Canvas::Ellipse(int x1, int y1, int x2, int y2) {
    QImage& target = surface_.SurfacePixels();
    const PixelBox box = Normalised({x1, y1, x2, y2});
    const QRect area = ClippedRect(box.left, box.top, box.right, box.bottom, target.rect());
    if (area.isEmpty())
        return;
    const QRgb outline = penColour_;
    const QRgb fill = brushColour_;
    ForEachEllipsePixel(
        box, BoxOf(area), [&](int x, int y) { Row(target, y)[x] = outline; },
        [&](int x, int y) { Row(target, y)[x] = fill; });
    surface_.SurfaceChanged(area, false);
}

void Canvas::LineTo(int x, int y) {
    QImage& target = surface_.SurfacePixels();
    const QPoint start = penPosition_;
    // The current point moves even when the line lies wholly outside the surface, so that the next
    // line starts in the right place.
    penPosition_ = QPoint(x, y);
    // The box covers both end points, hence the + 1 for its exclusive edges: from (2, 5) to (6, 5)
    // it is 5 wide and 1 high.
    const QRect area = ClippedRect(std::min(start.x(), x), std::min(start.y(), y),
                                   std::int64_t{std::max(start.x(), x)} + 1,
                                   std::int64_t{std::max(start.y(), y)} + 1, target.rect());
    if (area.isEmpty())
        return;
    const QRgb colour = penColour_;
    ForEachLinePixel(start.x(), start.y(), x, y, BoxOf(area),
                     [&](int px, int py) { Row(target, py)[px] = colour; });
    surface_.SurfaceChanged(area, false);
}

void Canvas::InvertRect(const QRect& rect) {
    QImage& target = surface_.SurfacePixels();
    const QRect area = rect.normalized() & target.rect();
    if (area.isEmpty())
        return;
    surface_.PrepareToRead(area);
    for (int row = area.top(); row <= area.bottom(); ++row) {
        QRgb* pixels = Row(target, row) + area.left();
        // The XOR flips the three colour channels and the OR keeps the pixel opaque: 0xff102030
        // becomes 0xffefdfcf.
        for (int i = 0; i < area.width(); ++i)
            pixels[i] = (pixels[i] ^ 0x00ffffffu) | OpaqueBits;
    }
    surface_.SurfaceChanged(area, true);
}
