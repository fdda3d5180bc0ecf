// The date fields: the window writes day, month and year into dayField, monthField and
// yearField in this order; today's date is the local date when the window was made.

#include "control.h"
#include "platform/read_only_field.h"
#include "simulation/calendar_arithmetic.h"
#include "window/simulation_window.h"
#include "window_test.h"

#include <QDate>
#include <QPushButton>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

class DateFieldsTest : public WindowTest {};

TEST_F(DateFieldsTest, WritesDayMonthAndYearInThisOrder) {
    SetSpeed(100);
    OnDayStep([&](int step) {
        if (step == 400) // 7 June 2003: day, month and year differ from the start
            StopRun();
    });
    Click(Control<QPushButton>("oneRevolutionButton"));
    std::vector<std::string> writes;
    for (ReadOnlyField* field :
         {Control<ReadOnlyField>("dayField"), Control<ReadOnlyField>("monthField"),
          Control<ReadOnlyField>("yearField")})
        QObject::connect(field, &ReadOnlyField::textChanged, [&writes, field] {
            writes.push_back(field->accessibleName().toStdString());
        });
    Click(Control<QPushButton>("newButton"));
    EXPECT_EQ(DateFields(), (std::vector<std::string>{"4", "5", "2002"}));
    EXPECT_EQ(writes, (std::vector<std::string>{"Tag", "Monat", "Jahr"}));
}

TEST(DateFields, TodayIsTheLocalDateWhenTheWindowWasMade) {
    const QDate before = QDate::currentDate();
    SimulationWindow window;
    const QDate after = QDate::currentDate();
    const QDate today = window.TodaysDate();
    EXPECT_TRUE(today == before || today == after);
}

} // namespace
