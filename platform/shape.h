#pragma once

// A shape: a rectangle filled with its brush colour and outlined one pixel wide in
// black. Aligned to the client area, it covers its parent's whole surface and follows
// it when the parent is resized.

#include "platform/colour_value.h"
#include "platform/control.h"

#include <QWidget>

class Shape final : public Control<QWidget> {
  public:
    explicit Shape(QWidget* parent);

    void SetBrushColour(ColourValue colour);
    ColourValue BrushColour() const { return brushColour_; }
    void AlignToClientArea();

  protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    ColourValue brushColour_ = clWhite;
    bool alignedToClient_ = false;
};
