#pragma once

// The run panel: the commands that start, pause, continue and end runs, the colour
// inversion, the title page, the chart switch and the speed bar. "Pause" and "Weiter"
// take turns in one place.

#include "platform/bevelled_panel.h"

#include <QCoreApplication>
#include <QList>
#include <functional>

class QButtonGroup;
class QPushButton;
class QRadioButton;
class QScrollBar;

enum class RunCommand { RunOne, RunMany, Pause, Resume, Reset, Invert, ShowInfo, End };

class RunPanel final : public BevelledPanel {
    Q_DECLARE_TR_FUNCTIONS(SimulationWindow) // one translation context for the window

  public:
    explicit RunPanel(QWidget* window);

    // `command` runs on a click of its button, through the handler guard.
    void OnCommand(RunCommand which, std::function<void()> command);
    QPushButton& CommandButton(RunCommand which) const;
    // `show` runs with true when "RV-Kurve" is chosen, with false for "keine RV-Kurve".
    void OnChartChoice(std::function<void(bool show)> show);

    // Shows "Weiter" in place of "Pause", or the other way round; the keyboard focus
    // stays in that place, so a second key press undoes the first. Offering what is
    // offered already changes nothing.
    void OfferResume();
    void OfferPause();
    // "ein Umlauf", where a lesson begins.
    void FocusFirstCommand();

    // `changed` runs with the speed bar's new position whenever it moves.
    void OnSpeedChange(std::function<void(int position)> changed);

    // The panel's controls in reading order, for the window's tab chain.
    QList<QWidget*> TabChain() const;

  private:
    QPushButton* resumeButton_;
    QPushButton* endButton_;
    QPushButton* infoButton_;
    QPushButton* pauseButton_;
    QPushButton* newButton_;
    QPushButton* manyRevolutionsButton_;
    QPushButton* oneRevolutionButton_;
    QScrollBar* speedBar_;
    QPushButton* invertButton_;
    QRadioButton* chartShownButton_;
    QRadioButton* chartHiddenButton_;
    // Its ids: 1 for "RV-Kurve", 0 for "keine RV-Kurve".
    QButtonGroup* chartChoice_;
};
