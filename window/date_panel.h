#pragma once

// The date panel: the simulated date in the day, month and year fields, advancing one
// day per day step, and the stop at today's date, which can halt a run once on the day
// that equals today's date.

#include "platform/panel.h"

#include <QCoreApplication>
#include <QDate>
#include <QList>
#include <functional>
#include <utility>

class Button;
class CheckBox;
class Edit;
class Label;
struct SimulationState;

class DatePanel final : public Panel {
    Q_DECLARE_TR_FUNCTIONS(SimulationWindow) // one translation context for the window

  public:
    DatePanel(QWidget* window, SimulationState& state);

    // Today's date is the local date when the panel was made; tests set another.
    void SetToday(const QDate& today) { today_ = today; }

    // Writes the day, month and year of the civil day in which `mjd` falls into the
    // fields, in this order. An overflow in the date arithmetic is raised before any
    // field is written: the fields then keep the last date shown.
    void ShowDate(double mjd);

    // The MJD of noon of today's date: a whole number plus 0.5.
    double TodayMjd() const;

    // Shows the date a day step has just advanced to, and halts the run (sets the pause)
    // on the first day step that reaches today's date while the stop is chosen and armed.
    void ShowNextDay();

    // The date panel's "Weiter": the halted run goes on, and the stop is gone for good.
    void ResumeAfterDateStop();
    // `resumed` runs after the date panel's "Weiter" has let the run go on.
    void OnResumeAfterDateStop(std::function<void()> resumed) { resumed_ = std::move(resumed); }

    // "viele Umläufe" withdraws the stop offer when it was not chosen.
    void HideDateStopIfUnchecked();

    // "Neu": the stop is offered again, unticked, and the start date is shown.
    void Reset();

    // "Messdaten": whether the measured positions and velocities are shown; `toggled`
    // runs when the user ticks or clears the box. "Neu" clears it.
    bool MeasurementsShown() const;
    void OnMeasurementsToggled(std::function<void()> toggled);
    CheckBox& MeasurementsBox() const { return *measurementsBox_; }

    // The panel's controls in reading order, for the window's tab chain. The date fields
    // are read, not typed into: no tab stops (screen readers still read them).
    QList<QWidget*> TabChain() const;

  private:
    void CreateControls();

    SimulationState& state_;
    QDate today_ = QDate::currentDate();
    std::function<void()> resumed_;
    Label* dayLabel_;
    Label* monthLabel_;
    Label* yearLabel_;
    Label* dateLabel_;
    Edit* dayField_;
    Edit* monthField_;
    Edit* yearField_;
    CheckBox* stopAtTodayBox_;
    Button* resumeButton_;
    CheckBox* measurementsBox_;
};
