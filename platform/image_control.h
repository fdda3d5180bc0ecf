#pragma once

// An image control: shows its picture unscaled at its top-left corner and repaints
// itself whenever the picture changes (through its canvas or by assignment).

#include "platform/bitmap.h"

#include <QWidget>

class ImageControl final : public QWidget {
  public:
    explicit ImageControl(QWidget* parent);

    Bitmap& Picture() { return picture_; }
    const Bitmap& Picture() const { return picture_; }
    Canvas& GetCanvas() { return picture_.GetCanvas(); }

    // Stores a copy of `picture`, as assigning a bitmap to a picture does.
    void AssignPicture(Bitmap picture);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void PictureChanged(const QRect& area);

    Bitmap picture_{0, 0};
};
