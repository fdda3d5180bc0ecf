#pragma once

// The sky panel: the plain sky picture and, over it, the sky view that shows the
// composed frames.

#include "platform/panel.h"

#include <QCoreApplication>

class ImageControl;
class PaintBox;

class SkyPanel final : public Panel {
    Q_DECLARE_TR_FUNCTIONS(SimulationWindow) // one translation context for the window

  public:
    explicit SkyPanel(QWidget* window);

    ImageControl& PlainPicture() const { return *plainPicture_; }
    PaintBox& View() const { return *view_; }

  private:
    ImageControl* plainPicture_;
    PaintBox* view_;
};
