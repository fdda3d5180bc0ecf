#pragma once

// The title panel: the title picture with the model's explanation and the credit line.
// It covers the other panels at start and after "Info"; "Simulation" uncovers them.

#include "platform/panel.h"

#include <QCoreApplication>
#include <functional>

class Button;
class QLabel;
class Label;

class TitlePanel final : public Panel {
    Q_DECLARE_TR_FUNCTIONS(SimulationWindow) // one translation context for the window

  public:
    explicit TitlePanel(QWidget* window);

    // Shows the title picture unscaled at its top-left corner.
    QLabel& Picture() const { return *picture_; }
    Button& SimulationButton() const { return *simulationButton_; }

  private:
    QLabel* picture_;
    Label* creditLabel_;
    Button* simulationButton_;
};
