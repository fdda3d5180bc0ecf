#pragma once

// The chart panel: the empty radial-velocity chart and, over it, the view the velocity
// curve is drawn on. Hidden until "RV-Kurve" is chosen.

#include "platform/panel.h"

#include <QCoreApplication>

class ImageControl;
class Label;
class PaintBox;

class ChartPanel final : public Panel {
    Q_DECLARE_TR_FUNCTIONS(SimulationWindow) // one translation context for the window

  public:
    explicit ChartPanel(QWidget* window);

    ImageControl& Picture() const { return *picture_; }
    PaintBox& View() const { return *view_; }

  private:
    ImageControl* picture_;
    PaintBox* view_;
    Label* label_;
};
