#pragma once

// The date panel: the simulated date advances one day per day step, and a run can
// halt on the day that equals today's date.

// Advances the date by one day, shows it, and halts the run (sets Paused) on the
// first day step that reaches today's date while the stop is chosen and armed.
void AdvanceDay();

// "viele Umläufe" withdraws the stop offer when it was not chosen.
void HideDateStopIfUnchecked();

// "Neu": the stop is offered and armed again, and the date is back at the start.
void ResetDatePanel();
