#pragma once

// A picture in memory, 32 bits a pixel (QImage::Format_RGB32), with its canvas.
// A copy is an independent picture: it shares the pixels only until one of the two is
// written (Qt's implicit sharing), so copies that are only read cost no memory. The
// canvas and change handler stay with the object they belong to.

#include "platform/canvas.h"
#include "platform/canvas_surface.h"

#include <QImage>
#include <QRect>
#include <functional>

class Bitmap final : private CanvasSurface {
  public:
    // A white picture of the given size.
    Bitmap(int width, int height);
    // The image converted to Format_RGB32.
    explicit Bitmap(const QImage& image);
    Bitmap(const Bitmap& other);
    Bitmap(Bitmap&& other) noexcept;
    // Takes the other picture's size and pixels; keeps this bitmap's canvas and handler,
    // and reports the whole picture as changed.
    Bitmap& operator=(const Bitmap& other);
    Bitmap& operator=(Bitmap&& other);
    ~Bitmap() override = default;

    int Width() const { return image_.width(); }
    int Height() const { return image_.height(); }
    QRect Rect() const { return image_.rect(); }

    const QImage& Image() const { return image_; }
    // Direct access for readers and fast writers; changes made here are not reported.
    QImage& Image() { return image_; }

    Canvas& GetCanvas() { return canvas_; }

    // Called with the changed rectangle after every change made through the canvas or
    // by assignment (an image control repaints itself through it). Empty = none.
    void SetChangeHandler(std::function<void(const QRect&)> handler);

  private:
    QImage& SurfacePixels() override { return image_; }
    void SurfaceChanged(const QRect& area, bool filled) override;

    QImage image_;
    Canvas canvas_{*this};
    std::function<void(const QRect&)> changeHandler_;
};
