#pragma once

// The chart panel: the lesson's radial-velocity chart, the picture with the curve and
// the marks drawn so far. Shown while "RV-Kurve" is chosen.

#include "lesson/image.h"
#include "platform/bevelled_panel.h"

#include <QCoreApplication>

class LessonImageView;

class ChartPanel final : public BevelledPanel {
    Q_DECLARE_TR_FUNCTIONS(SimulationWindow) // one translation context for the window

  public:
    ChartPanel(QWidget* window, const Image& chart);

    LessonImageView& View() const { return *view_; }

  private:
    LessonImageView* view_;
};
