#pragma once

// The precession panel: the Schwarzschild precession of the orbit on or off, the
// lesson's command; a run takes it at the start of each revolution.

#include "platform/bevelled_panel.h"

#include <QCoreApplication>
#include <QList>

class Lesson;
class QButtonGroup;
class QRadioButton;

class PrecessionPanel final : public BevelledPanel {
    Q_DECLARE_TR_FUNCTIONS(SimulationWindow) // one translation context for the window

  public:
    PrecessionPanel(QWidget* window, Lesson& lesson);

    QList<QWidget*> TabChain() const;

  private:
    QRadioButton* onButton_;
    QRadioButton* offButton_;
    // Its ids: 1 for "ein", 0 for "aus".
    QButtonGroup* choice_;
};
