#pragma once

// The orbit-view panel: the plain sky, the sky with the orbit, or the sky with the orbit
// and a coordinate system. The radio buttons alone hold the choice.

#include "lesson/choices.h"
#include "platform/panel.h"

#include <QCoreApplication>
#include <QList>
#include <functional>

class Label;
class RadioButton;

class OrbitViewPanel final : public Panel {
    Q_DECLARE_TR_FUNCTIONS(SimulationWindow) // one translation context for the window

  public:
    explicit OrbitViewPanel(QWidget* window);

    // `show` runs whenever a view becomes chosen.
    void OnChoice(const std::function<void(OrbitView)>& show);

    QList<QWidget*> TabChain() const;

  private:
    RadioButton& Button(OrbitView view) const;

    Label* label_;
    RadioButton* hiddenButton_;
    RadioButton* shownButton_;
    RadioButton* withCoordinatesButton_;
};
