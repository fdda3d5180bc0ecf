#pragma once

// The orbit-view panel: the plain sky, the sky with the orbit, or the sky with the orbit
// and a coordinate system; a choice is the lesson's command.

#include "lesson/choices.h"
#include "platform/bevelled_panel.h"

#include <QCoreApplication>
#include <QList>

class Lesson;
class QButtonGroup;

class OrbitViewPanel final : public BevelledPanel {
    Q_DECLARE_TR_FUNCTIONS(SimulationWindow) // one translation context for the window

  public:
    OrbitViewPanel(QWidget* window, Lesson& lesson);

    QList<QWidget*> TabChain() const;

  private:
    // Its ids are the views.
    QButtonGroup* choice_;
};
