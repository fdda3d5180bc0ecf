// The date fields: ShowDate writes day, month and year into dayField, monthField and yearField in
// this order, or nothing when the date arithmetic overflows; TodayMJD reads the
// calendar control.

#include "platform/guarded_arithmetic.h"
#include "window/simulation_window.h"

#include <QObject>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

class DateFieldsTest : public testing::Test {
  protected:
    std::vector<std::string> Fields() const {
        return {form_.dayField->Text().toStdString(), form_.monthField->Text().toStdString(),
                form_.yearField->Text().toStdString()};
    }

    SimulationWindow form_;
};

TEST_F(DateFieldsTest, WritesDayMonthAndYearInThisOrder) {
    std::vector<std::string> writes;
    for (Edit* field : {form_.dayField, form_.monthField, form_.yearField})
        field->SetOnTextChanged(
            [&writes, field] { writes.push_back(field->accessibleName().toStdString()); });
    form_.Dates().ShowDate(52398.45);
    EXPECT_EQ(Fields(), (std::vector<std::string>{"4", "5", "2002"}));
    EXPECT_EQ(writes, (std::vector<std::string>{"Tag", "Monat", "Jahr"}));
}

TEST_F(DateFieldsTest, ShowsWholeNumbersWithoutLeadingZeros) {
    const std::vector<std::pair<double, std::vector<std::string>>> cases = {
        {58849.45, {"1", "1", "2020"}},
        {51543.45, {"31", "12", "1999"}},
        {2973484.45, {"1", "1", "10000"}},
    };
    for (const auto& [mjd, fields] : cases) {
        form_.Dates().ShowDate(mjd);
        EXPECT_EQ(Fields(), fields) << mjd;
    }
}

TEST_F(DateFieldsTest, OverflowWritesNoFieldAndKeepsTheLastDate) {
    form_.Dates().ShowDate(2145024902.45);
    const std::vector<std::string> last = Fields();
    EXPECT_THROW(form_.Dates().ShowDate(2145024903.45), IntegerOverflowError);
    EXPECT_EQ(Fields(), last);
}

TEST_F(DateFieldsTest, TodayIsNoonOfTheCalendarsDate) {
    const std::vector<std::tuple<int, int, int, double>> cases = {
        {14, 3, 2025, 60748.5}, {15, 1, 2025, 60690.5}, {1, 1, 2000, 51544.5}};
    for (const auto& [day, month, year, mjd] : cases) {
        form_.todayCalendar->SetDate(day, month, year);
        EXPECT_EQ(form_.Dates().TodayMjd(), mjd) << day << "." << month << "." << year;
    }
}

TEST_F(DateFieldsTest, TodayShownIsTheCalendarsDate) {
    form_.todayCalendar->SetDate(29, 2, 2024);
    form_.Dates().ShowDate(form_.Dates().TodayMjd());
    EXPECT_EQ(Fields(), (std::vector<std::string>{"29", "2", "2024"}));
}

} // namespace
