#pragma once

// The date as the date fields show it, and today's date as an MJD.

#include "lesson/lesson_state.h"
#include "simulation/calendar_arithmetic.h"

// The day, month and year of the civil day in which `mjd` falls, as plain whole numbers.
// An overflow in the date arithmetic raises IntegerOverflowError.
DateTexts DateTextsOf(double mjd);
DateTexts DateTextsOf(const CivilDate& date);

// Noon of the date: a whole MJD plus 0.5.
double NoonMjdOf(const CivilDate& date);
