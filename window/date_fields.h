#pragma once

// The simulated date in the date panel's fields, and today's date from the calendar.

// Writes the day, month and year of the civil day in which `mjd` falls into Edit2,
// Edit3 and Edit4, in this order. An overflow in the date arithmetic is raised before
// any field is written: the fields then keep the last date shown.
void ShowDate(double mjd);

// The MJD of noon of today's date, as held by Form1->Calendar1: a whole number plus 0.5.
double TodayMJD();
