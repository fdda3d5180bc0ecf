#pragma once

// The precession panel: the Schwarzschild precession of the orbit on or off. The radio
// buttons alone hold the choice; a run asks at the start of each revolution.

#include "platform/panel.h"

#include <QCoreApplication>
#include <QList>
#include <functional>

class Label;
class RadioButton;

class PrecessionPanel final : public Panel {
    Q_DECLARE_TR_FUNCTIONS(SimulationWindow) // one translation context for the window

  public:
    explicit PrecessionPanel(QWidget* window);

    // `chosen` runs with true when precession is switched on, with false when off.
    void OnChoice(const std::function<void(bool on)>& chosen);

    QList<QWidget*> TabChain() const;

  private:
    Label* label_;
    RadioButton* onButton_;
    RadioButton* offButton_;
};
