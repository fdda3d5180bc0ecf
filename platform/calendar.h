#pragma once

// A month calendar. It holds the local date of the moment it was created, and nothing
// changes it afterwards except SetDate.

#include "platform/control.h"

#include <QCalendarWidget>

class Calendar final : public Control<QCalendarWidget> {
  public:
    explicit Calendar(QWidget* parent);

    int Day() const { return selectedDate().day(); }
    int Month() const { return selectedDate().month(); }
    int Year() const { return selectedDate().year(); }
    // For tests and start-up code: a date of the years 1 to 9999.
    void SetDate(int day, int month, int year);
};
