#include "window/date_panel.h"

#include "simulation/orbit_constants.h"
#include "simulation/simulation_state.h"
#include "window/Unit1.h"
#include "window/date_fields.h"

void AdvanceDay() {
    CurrentMJD = CurrentMJD + 1.0L;
    DayAccumulator = 0.0L;
    ShowDate(static_cast<double>(CurrentMJD));
    if (!Form1->CheckBox1->Checked())
        return;
    // TodayMJD is noon of today, so this passes from the day shown equal to today on.
    const long double dayBeforeTodayNoon = static_cast<long double>(TodayMJD()) - 1.0L;
    if (CurrentMJD >= dayBeforeTodayNoon && DateStopArmed) {
        DateStopArmed = false;
        Form1->Button9->SetEnabled(true);
        Paused = true;
    }
}

void TForm1::Button9Click() {
    Paused = false;
    DateStopArmed = false;
    Button9->SetVisible(false);
    CheckBox1->SetVisible(false);
}

void HideDateStopIfUnchecked() {
    if (Form1->CheckBox1->Checked())
        return;
    Form1->CheckBox1->SetVisible(false);
    Form1->Button9->SetVisible(false);
}

void ResetDatePanel() {
    DateStopArmed = true;
    Form1->CheckBox1->SetChecked(false);
    Form1->CheckBox1->SetVisible(true);
    Form1->Button9->SetVisible(true);
    DayAccumulator = 0.0L;
    CurrentMJD = orbit::StartMJD;
    ShowDate(static_cast<double>(CurrentMJD));
}
