#pragma once

// A drawing target with a pen, a brush and a current point. Every operation is clipped
// to the surface, and every change is reported to the surface's owner at once: a
// bitmap calls its change handler, a paint box repaints the touched rectangle.

#include <QColor>
#include <QPoint>
#include <QRect>

class Bitmap;
class CanvasSurface;

class Canvas {
  public:
    explicit Canvas(CanvasSurface& surface) : surface_(surface) {}
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    // The pen starts black, one pixel wide and solid; only its colour can change.
    void SetPenColour(QRgb colour) { penColour_ = colour; }
    QRgb PenColour() const { return penColour_; }
    // The brush starts white and solid.
    void SetBrushColour(QRgb colour) { brushColour_ = colour; }
    QRgb BrushColour() const { return brushColour_; }

    // Copies the whole of `source` with its top-left corner at (x, y).
    void Draw(int x, int y, const Bitmap& source);

    // Writes one pixel; a pixel outside the surface is ignored.
    void SetPixel(int x, int y, QRgb colour);
    // The pixel as shown; black outside the surface.
    QRgb Pixel(int x, int y) const;

    // A disc in the box from (x1, y1) to (x2, y2), right and bottom edges exclusive,
    // filled with the brush and outlined one pixel wide with the pen (see raster.h).
    void Ellipse(int x1, int y1, int x2, int y2);

    void MoveTo(int x, int y) { penPosition_ = QPoint(x, y); }
    // A line from the current point up to, not including, (x, y), which becomes current.
    void LineTo(int x, int y);
    QPoint PenPosition() const { return penPosition_; }

    // Replaces every pixel of the rectangle by its inverse (each channel c → 255 − c), as
    // a copy of the rectangle onto itself in "invert destination" mode.
    void InvertRect(const QRect& area);

    // The surface's rectangle: (0, 0) to its width and height.
    QRect ClipRect() const;

  private:
    CanvasSurface& surface_;
    QRgb penColour_ = qRgb(0, 0, 0);
    QRgb brushColour_ = qRgb(255, 255, 255);
    QPoint penPosition_;
};
