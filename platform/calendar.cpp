/*
 * A calendar that opens on today's date and offers the years 1 to 9999.
 */
#include "platform/calendar.h"

#include <QDate>

Calendar::Calendar(QWidget* parent) : Control<QCalendarWidget>(parent) {
    setDateRange(QDate(1, 1, 1), QDate(9999, 12, 31));
    setSelectedDate(QDate::currentDate());
}

void Calendar::SetDate(int day, int month, int year) {
    setSelectedDate(QDate(year, month, day));
}
