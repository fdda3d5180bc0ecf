#pragma once

// The precession panel: the Schwarzschild precession of the orbit on or off. The radio
// buttons alone hold the choice; a run asks at the start of each revolution.

#include "platform/bevelled_panel.h"

#include <QCoreApplication>
#include <QList>
#include <functional>

class QButtonGroup;
class QRadioButton;

class PrecessionPanel final : public BevelledPanel {
    Q_DECLARE_TR_FUNCTIONS(SimulationWindow) // one translation context for the window

  public:
    explicit PrecessionPanel(QWidget* window);

    // `chosen` runs, through the handler guard, with true when precession is switched
    // on, with false when off.
    void OnChoice(const std::function<void(bool on)>& chosen);

    QList<QWidget*> TabChain() const;

  private:
    QRadioButton* onButton_;
    QRadioButton* offButton_;
    // Its ids: 1 for "ein", 0 for "aus".
    QButtonGroup* choice_;
};
