// The date fields: ShowDate writes day, month and year into dayField, monthField and
// yearField in this order, or nothing when the date arithmetic overflows; TodayMjd is
// noon of today's date.

#include "simulation/calendar_arithmetic.h"
#include "simulation/guarded_arithmetic.h"
#include "window/date_panel.h"
#include "window/simulation_window.h"
#include "window_controls.h"

#include <QDate>
#include <QObject>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

class DateFieldsTest : public testing::Test {
  protected:
    std::vector<std::string> Fields() const {
        return {WindowControls(window_).dayField->Text().toStdString(),
                WindowControls(window_).monthField->Text().toStdString(),
                WindowControls(window_).yearField->Text().toStdString()};
    }

    SimulationWindow window_;
};

TEST_F(DateFieldsTest, WritesDayMonthAndYearInThisOrder) {
    std::vector<std::string> writes;
    for (Edit* field : {WindowControls(window_).dayField, WindowControls(window_).monthField,
                        WindowControls(window_).yearField})
        field->SetOnTextChanged(
            [&writes, field] { writes.push_back(field->accessibleName().toStdString()); });
    window_.Dates().ShowDate(52398.45);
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
        window_.Dates().ShowDate(mjd);
        EXPECT_EQ(Fields(), fields) << mjd;
    }
}

TEST_F(DateFieldsTest, OverflowWritesNoFieldAndKeepsTheLastDate) {
    window_.Dates().ShowDate(2145024902.45);
    const std::vector<std::string> last = Fields();
    EXPECT_THROW(window_.Dates().ShowDate(2145024903.45), IntegerOverflowError);
    EXPECT_EQ(Fields(), last);
}

TEST_F(DateFieldsTest, TodayIsNoonOfTodaysDate) {
    const std::vector<std::tuple<int, int, int, double>> cases = {
        {14, 3, 2025, 60748.5}, {15, 1, 2025, 60690.5}, {1, 1, 2000, 51544.5}};
    for (const auto& [day, month, year, mjd] : cases) {
        window_.Dates().SetToday(QDate(year, month, day));
        EXPECT_EQ(window_.Dates().TodayMjd(), mjd) << day << "." << month << "." << year;
    }
}

TEST_F(DateFieldsTest, TodayIsTheLocalDateWhenTheWindowWasMade) {
    const QDate before = QDate::currentDate();
    SimulationWindow window;
    const QDate after = QDate::currentDate();
    const double today = window.Dates().TodayMjd();
    EXPECT_TRUE(today == CivilDateToNoonMJD(before.day(), before.month(), before.year()) ||
                today == CivilDateToNoonMJD(after.day(), after.month(), after.year()));
}

TEST_F(DateFieldsTest, TodayShownIsTodaysDate) {
    window_.Dates().SetToday(QDate(2024, 2, 29));
    window_.Dates().ShowDate(window_.Dates().TodayMjd());
    EXPECT_EQ(Fields(), (std::vector<std::string>{"29", "2", "2024"}));
}

} // namespace
