#pragma once

// The sky panel: the sky view, which shows the lesson's composed frames.

#include "lesson/image.h"
#include "platform/bevelled_panel.h"

#include <QCoreApplication>

class LessonImageView;

class SkyPanel final : public BevelledPanel {
    Q_DECLARE_TR_FUNCTIONS(SimulationWindow) // one translation context for the window

  public:
    SkyPanel(QWidget* window, const Image& sky);

    LessonImageView& View() const { return *view_; }

  private:
    LessonImageView* view_;
};
