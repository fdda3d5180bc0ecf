#pragma once

// The run panel: the commands that start, pause, continue and end runs, the colour
// inversion, the title page, the chart switch and the speed bar, each connected to the
// lesson's command ("Ende" to the window's). "Pause" and "Weiter" take turns in one
// place. Beneath the speed bar's right end stands its position as simulated days a
// second, as the pacing meter measures them on this machine.

#include "platform/bevelled_panel.h"

#include <QCoreApplication>
#include <QList>
#include <QLocale>

class Lesson;
class PacingMeter;
class QButtonGroup;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollBar;

enum class RunCommand { RunOne, RunMany, Pause, Resume, Reset, Invert, ShowInfo, End };

class RunPanel final : public BevelledPanel {
    Q_DECLARE_TR_FUNCTIONS(SimulationWindow) // one translation context for the window

  public:
    // The speed figure reads `meter` and is written in `locale`'s numbers.
    RunPanel(QWidget* window, Lesson& lesson, const PacingMeter& meter, const QLocale& locale);

    QPushButton& CommandButton(RunCommand which) const;

    // Shows "Weiter" in place of "Pause", or the other way round; the keyboard focus
    // stays in that place, so a second key press undoes the first. Offering what is
    // offered already changes nothing.
    void OfferResume();
    void OfferPause();
    // Shows the speed bar's position as days a second from the meter's latest
    // measurements; the text changes only where the rounded figure does.
    void ShowSpeed();
    // "ein Umlauf", where a lesson begins.
    void FocusFirstCommand();

    // The panel's controls in reading order, for the window's tab chain.
    QList<QWidget*> TabChain() const;

  private:
    void ConnectCommands(Lesson& lesson);

    QPushButton* resumeButton_;
    QPushButton* endButton_;
    QPushButton* infoButton_;
    QPushButton* pauseButton_;
    QPushButton* newButton_;
    QPushButton* manyRevolutionsButton_;
    QPushButton* oneRevolutionButton_;
    QScrollBar* speedBar_;
    QLabel* speedFigure_;
    const PacingMeter& meter_;
    QLocale locale_;
    QPushButton* invertButton_;
    QRadioButton* chartShownButton_;
    QRadioButton* chartHiddenButton_;
    // Its ids: 1 for "RV-Kurve", 0 for "keine RV-Kurve".
    QButtonGroup* chartChoice_;
};
