// The date fields' texts and today's date: whole numbers without leading zeros, nothing
// when the date arithmetic overflows, today as noon of today's date.

#include "lesson/date_texts.h"
#include "lesson_test.h"
#include "simulation/guarded_arithmetic.h"

#include <tuple>
#include <vector>

namespace {

DateTexts Texts(const char* day, const char* month, const char* year) {
    return {day, month, year};
}

TEST(DateTexts, ShowsWholeNumbersWithoutLeadingZeros) {
    const std::vector<std::pair<double, DateTexts>> cases = {
        {52398.45, Texts("4", "5", "2002")},
        {58849.45, Texts("1", "1", "2020")},
        {51543.45, Texts("31", "12", "1999")},
        {2973484.45, Texts("1", "1", "10000")},
    };
    for (const auto& [mjd, texts] : cases)
        EXPECT_EQ(DateTextsOf(mjd), texts) << mjd;
}

TEST(DateTexts, OverflowRaisesAnError) {
    EXPECT_EQ(DateTextsOf(2145024902.45), Texts("3", "8", "5874737"));
    EXPECT_THROW(DateTextsOf(2145024903.45), IntegerOverflowError);
}

TEST(DateTexts, TodayIsNoonOfTodaysDate) {
    const std::vector<std::tuple<int, int, int, double>> cases = {
        {14, 3, 2025, 60748.5}, {15, 1, 2025, 60690.5}, {1, 1, 2000, 51544.5}};
    for (const auto& [day, month, year, mjd] : cases)
        EXPECT_EQ(NoonMjdOf({day, month, year}), mjd) << day << "." << month << "." << year;
}

TEST(DateTexts, TodayShownIsTodaysDate) {
    EXPECT_EQ(DateTextsOf(NoonMjdOf({29, 2, 2024})), Texts("29", "2", "2024"));
}

// A day step whose date overflows ends the run with the error; the fields keep the last
// date shown, no run stays active, and "Neu" brings the lesson back.
TEST(DateOverflow, EndsTheRunAndKeepsTheLastDate) {
    ScriptedHost host;
    ModelState farFuture;
    farFuture.currentMjd = 2145024901.45L;
    Lesson lesson(host, TestSkyPictures(), TestChartPicture(), farFuture);
    lesson.SetSpeed(100);
    EXPECT_THROW(lesson.RunOneRevolution(), IntegerOverflowError);
    EXPECT_EQ(lesson.Model().currentMjd, 2145024903.45L) << "the second day step overflowed";
    EXPECT_EQ(lesson.Date(), Texts("3", "8", "5874737"));
    EXPECT_EQ(lesson.ActiveRuns(), 0);
    lesson.Reset();
    EXPECT_EQ(lesson.Date(), Texts("4", "5", "2002"));
    lesson.RunOneRevolution();
    EXPECT_EQ(lesson.Model().currentMjd, orbit::StartMJD + 5859);
}

} // namespace
