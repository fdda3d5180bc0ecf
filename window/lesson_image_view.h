#pragma once

// Shows one of the lesson's images as it is, pixel for pixel, straight from the lesson's
// buffer (no copy). When the lesson reports a changed area, the view repaints it at
// once, so the pixels are on the screen when the report returns, also inside a run.

#include "lesson/image.h"

#include <QRect>
#include <QWidget>

class LessonImageView final : public QWidget {
    Q_OBJECT

  public:
    LessonImageView(QWidget* parent, const Image& image);

    const Image& Shown() const { return image_; }

    // The image has changed in `area`.
    void ShowChanged(const QRect& area);
    // Takes the image's size, which the lesson's scale sets.
    void FitToImage() { resize(image_.Width(), image_.Height()); }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    const Image& image_;
};
