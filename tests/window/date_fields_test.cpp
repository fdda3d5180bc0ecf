// The date fields: ShowDate writes day, month and year into Edit2, Edit3 and Edit4 in
// this order, or nothing when the date arithmetic overflows; TodayMJD reads the
// calendar control.

#include "platform/guarded_arithmetic.h"
#include "window/Unit1.h"
#include "window/date_fields.h"

#include <QObject>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

class DateFieldsTest : public testing::Test {
  protected:
    std::vector<std::string> Fields() const {
        return {form_.Edit2->Text().toStdString(), form_.Edit3->Text().toStdString(),
                form_.Edit4->Text().toStdString()};
    }

    TForm1 form_;
};

TEST_F(DateFieldsTest, WritesDayMonthAndYearInThisOrder) {
    std::vector<std::string> writes;
    for (Edit* field : {form_.Edit2, form_.Edit3, form_.Edit4})
        field->SetOnTextChanged(
            [&writes, field] { writes.push_back(field->accessibleName().toStdString()); });
    ShowDate(52398.45);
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
        ShowDate(mjd);
        EXPECT_EQ(Fields(), fields) << mjd;
    }
}

TEST_F(DateFieldsTest, OverflowWritesNoFieldAndKeepsTheLastDate) {
    ShowDate(2145024902.45);
    const std::vector<std::string> last = Fields();
    EXPECT_THROW(ShowDate(2145024903.45), IntegerOverflowError);
    EXPECT_EQ(Fields(), last);
}

TEST_F(DateFieldsTest, TodayIsNoonOfTheCalendarsDate) {
    const std::vector<std::tuple<int, int, int, double>> cases = {
        {14, 3, 2025, 60748.5}, {15, 1, 2025, 60690.5}, {1, 1, 2000, 51544.5}};
    for (const auto& [day, month, year, mjd] : cases) {
        form_.Calendar1->SetDate(day, month, year);
        EXPECT_EQ(TodayMJD(), mjd) << day << "." << month << "." << year;
    }
}

TEST_F(DateFieldsTest, TodayShownIsTheCalendarsDate) {
    form_.Calendar1->SetDate(29, 2, 2024);
    ShowDate(TodayMJD());
    EXPECT_EQ(Fields(), (std::vector<std::string>{"29", "2", "2024"}));
}

} // namespace
