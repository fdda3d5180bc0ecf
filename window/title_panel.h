#pragma once

// The title panel: the title picture with the model's explanation and the credit line.
// It covers the other panels at start and after "Info"; "Simulation" uncovers them.

#include "platform/bevelled_panel.h"

#include <QCoreApplication>
#include <functional>

class QLabel;
class QPushButton;

class TitlePanel final : public BevelledPanel {
    Q_DECLARE_TR_FUNCTIONS(SimulationWindow) // one translation context for the window

  public:
    explicit TitlePanel(QWidget* window);

    // Shows the title picture unscaled at its top-left corner.
    QLabel& Picture() const { return *picture_; }
    QPushButton& SimulationButton() const { return *simulationButton_; }

  private:
    QLabel* picture_;
    QPushButton* simulationButton_;
};
