#pragma once

// The orbit-view panel: the plain sky, the sky with the orbit, or the sky with the orbit
// and a coordinate system. The radio buttons alone hold the choice.

#include "lesson/choices.h"
#include "platform/bevelled_panel.h"

#include <QCoreApplication>
#include <QList>
#include <functional>

class QButtonGroup;

class OrbitViewPanel final : public BevelledPanel {
    Q_DECLARE_TR_FUNCTIONS(SimulationWindow) // one translation context for the window

  public:
    explicit OrbitViewPanel(QWidget* window);

    // `show` runs, through the handler guard, whenever a view becomes chosen.
    void OnChoice(const std::function<void(OrbitView)>& show);

    QList<QWidget*> TabChain() const;

  private:
    // Its ids are the views.
    QButtonGroup* choice_;
};
