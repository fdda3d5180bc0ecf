#include "window/date_panel.h"

#include "platform/button.h"
#include "platform/calendar.h"
#include "platform/check_box.h"
#include "platform/edit.h"
#include "simulation/calendar_arithmetic.h"
#include "simulation/simulation_state.h"

#include <QString>

DatePanel::DatePanel(SimulationState& state, DateFields fields, DateStopControls stop,
                     const Calendar& today)
    : state_(state), fields_(fields), stop_(stop), today_(today) {}

void DatePanel::ShowDate(double mjd) {
    const CivilDate date = MJDToCivilDate(mjd);
    fields_.day.SetText(QString::number(date.day));
    fields_.month.SetText(QString::number(date.month));
    fields_.year.SetText(QString::number(date.year));
}

double DatePanel::TodayMjd() const {
    return CivilDateToNoonMJD(today_.Day(), today_.Month(), today_.Year());
}

void DatePanel::AdvanceDay() {
    state_.currentMjd = state_.currentMjd + 1.0L;
    state_.dayAccumulator = 0.0L;
    ShowDate(static_cast<double>(state_.currentMjd));
    if (!stop_.stopAtToday.Checked())
        return;
    // TodayMjd is noon of today, so this passes from the day shown equal to today on.
    const long double dayBeforeTodayNoon = static_cast<long double>(TodayMjd()) - 1.0L;
    if (state_.currentMjd >= dayBeforeTodayNoon && state_.dateStopArmed) {
        state_.dateStopArmed = false;
        stop_.resume.SetEnabled(true);
        state_.paused = true;
    }
}

void DatePanel::ResumeAfterDateStop() {
    state_.paused = false;
    state_.dateStopArmed = false;
    stop_.resume.SetVisible(false);
    stop_.stopAtToday.SetVisible(false);
}

void DatePanel::HideDateStopIfUnchecked() {
    if (stop_.stopAtToday.Checked())
        return;
    stop_.stopAtToday.SetVisible(false);
    stop_.resume.SetVisible(false);
}

void DatePanel::Reset() {
    stop_.stopAtToday.SetChecked(false);
    stop_.stopAtToday.SetVisible(true);
    stop_.resume.SetVisible(true);
    ShowDate(static_cast<double>(state_.currentMjd));
}
