/*
 * Writes an MJD's civil day into fields of Form1 and turns the day in Form1's calendar into an
 * MJD; Form1 must exist before either call.
 */
#include "window/date_fields.h"

#include "simulation/calendar_arithmetic.h"
#include "window/Unit1.h"

#include <QString>

void ShowDate(double mjd) {
    const CivilDate date = MJDToCivilDate(mjd);
    Form1->Edit2->SetText(QString::number(date.day));
    Form1->Edit3->SetText(QString::number(date.month));
    Form1->Edit4->SetText(QString::number(date.year));
}

double TodayMJD() {
    const Calendar& today = *Form1->Calendar1;
    return CivilDateToNoonMJD(today.Day(), today.Month(), today.Year());
}
