#pragma once

// What a canvas draws on: a bitmap's picture or a paint box's overlay. The canvas
// writes opaque pixels into the surface's image and then tells the surface which
// rectangle changed.

#include <QImage>
#include <QRect>

class CanvasSurface {
  public:
    virtual ~CanvasSurface() = default;

    // The pixels drawn on; 32 bits a pixel, RGB32 or premultiplied ARGB32.
    virtual QImage& SurfacePixels() = 0;

    // Makes the pixels of `area` in SurfacePixels() show what is visible there, before
    // the canvas reads them (a paint box fills in what lies beneath its drawing).
    virtual void PrepareToRead(const QRect& area) { (void)area; }

    // Called after every drawing operation with the rectangle it touched (never empty);
    // `filled` tells that every pixel of it was written (a copy or an inversion), not
    // only some (a disc, a line, a pixel).
    virtual void SurfaceChanged(const QRect& area, bool filled) = 0;
};
