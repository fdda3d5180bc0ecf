#pragma once

// The date panel: the simulated date in the day, month and year fields, advancing one
// day per day step, and the stop at today's date, which can halt a run once on the day
// that equals today's date.

class Button;
class Calendar;
class CheckBox;
class Edit;
struct SimulationState;

struct DateFields {
    Edit& day;
    Edit& month;
    Edit& year;
};

struct DateStopControls {
    CheckBox& stopAtToday;
    Button& resume;
};

class DatePanel {
  public:
    DatePanel(SimulationState& state, DateFields fields, DateStopControls stop,
              const Calendar& today);

    // Writes the day, month and year of the civil day in which `mjd` falls into the
    // fields, in this order. An overflow in the date arithmetic is raised before any
    // field is written: the fields then keep the last date shown.
    void ShowDate(double mjd);

    // The MJD of noon of today's date, as held by the calendar: a whole number plus 0.5.
    double TodayMjd() const;

    // Advances the date by one day, shows it, and halts the run (sets the pause) on the
    // first day step that reaches today's date while the stop is chosen and armed.
    void AdvanceDay();

    // The date panel's "Weiter": the halted run goes on, and the stop is gone for good.
    void ResumeAfterDateStop();

    // "viele Umläufe" withdraws the stop offer when it was not chosen.
    void HideDateStopIfUnchecked();

    // "Neu": the stop is offered again, unticked, and the start date is shown.
    void Reset();

  private:
    SimulationState& state_;
    DateFields fields_;
    DateStopControls stop_;
    const Calendar& today_;
};
