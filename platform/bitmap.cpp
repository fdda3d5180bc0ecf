/*
 * Holds the pixels as RGB32 from construction on, and leads both canvas drawing and assignment to
 * SurfaceChanged, which hands the changed rectangle to the handler if there is one.
 */
#include "platform/bitmap.h"

#include <QColor>
#include <utility>

Bitmap::Bitmap(int width, int height) : image_(width, height, QImage::Format_RGB32) {
    image_.fill(Qt::white);
}

Bitmap::Bitmap(const QImage& image) : image_(image.convertToFormat(QImage::Format_RGB32)) {}

// The canvas is built anew on this object, as it refers to its surface; the handler starts empty.
Bitmap::Bitmap(const Bitmap& other) : CanvasSurface(), image_(other.image_) {}

Bitmap::Bitmap(Bitmap&& other) noexcept : CanvasSurface(), image_(std::move(other.image_)) {}

Bitmap& Bitmap::operator=(const Bitmap& other) {
    if (this == &other)
        return *this;
    image_ = other.image_;
    SurfaceChanged(image_.rect(), true);
    return *this;
}

Bitmap& Bitmap::operator=(Bitmap&& other) {
    if (this == &other)
        return *this;
    image_ = std::move(other.image_);
    SurfaceChanged(image_.rect(), true);
    return *this;
}

void Bitmap::SetChangeHandler(std::function<void(const QRect&)> handler) {
    changeHandler_ = std::move(handler);
}

void Bitmap::SurfaceChanged(const QRect& area, bool /*filled*/) {
    if (changeHandler_)
        changeHandler_(area);
}
