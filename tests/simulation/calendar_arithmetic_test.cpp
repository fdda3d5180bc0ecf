/*
 * Checks the conversions between day numbers and civil dates in both directions. A sweep compares
 * them with std::chrono's calendar day by day, tables of worked examples fix single dates, some of
 * them beyond the sweep, and the last tests fix where a day number becomes too large and which
 * error it then raises.
 */
#include "simulation/calendar_arithmetic.h"
#include "simulation/guarded_arithmetic.h"

#include <chrono>
#include <gtest/gtest.h>

namespace {

using namespace std::chrono;

// MJD day number of a civil date, from the standard library's proleptic Gregorian
// calendar: days since 17 November 1858.
int ReferenceMJD(year_month_day date) {
    // 17 November 1858 itself gives 0, and 1 January 2000 gives 51544.
    return (sys_days{date} - sys_days{1858y / November / 17}).count();
}

CivilDate ToCivil(year_month_day date) {
    return {static_cast<int>(unsigned{date.day()}), static_cast<int>(unsigned{date.month()}),
            static_cast<int>(date.year())};
}

TEST(CalendarArithmetic, EveryDayOfTheYears400To9999MatchesTheReference) {
    const sys_days first = sys_days{400y / January / 1};
    const sys_days last = sys_days{9999y / December / 31};
    int mismatches = 0;
    // The 9600 years are 24 Gregorian cycles of 146097 days, 3506328 days in all, with five checks
    // on each.
    for (sys_days d = first; d <= last; d += days{1}) {
        const year_month_day date{d};
        const CivilDate expected = ToCivil(date);
        const int mjd = ReferenceMJD(date);
        for (double fraction : {0.0, 0.45, 0.5, 0.99}) {
            // The counter rises only on a mismatch, because && stops at the first false operand.
            // The first nine are reported, later ones only counted, so a broken conversion does
            // not flood the log with millions of lines; the noon check below shares the counter.
            if (MJDToCivilDate(mjd + fraction) != expected && ++mismatches < 10)
                ADD_FAILURE() << "MJD " << mjd + fraction << " for " << expected.day << "."
                              << expected.month << "." << expected.year;
        }
        // Exact comparison is sound here: a day number of this size plus a half has an exact
        // double.
        if (CivilDateToNoonMJD(expected.day, expected.month, expected.year) != mjd + 0.5 &&
            ++mismatches < 10)
            ADD_FAILURE() << "noon MJD of " << expected.day << "." << expected.month << "."
                          << expected.year;
    }
    EXPECT_EQ(mismatches, 0);
}

struct ShownDate {
    double mjd;
    CivilDate expected;
};

class ShownDates : public testing::TestWithParam<ShownDate> {};

TEST_P(ShownDates, ConvertsToTheCivilDay) {
    EXPECT_EQ(MJDToCivilDate(GetParam().mjd), GetParam().expected);
}

// The second case of 5859 days adds up to 58257.45. The last two years lie beyond the sweep, and
// 5874737 also beyond std::chrono::year, which ends at 32767, so the expected dates are written
// out.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, ShownDates,
    testing::Values(ShownDate{52398.45, {4, 5, 2002}},           // start date
                    ShownDate{52398.99, {4, 5, 2002}},           // fraction never moves the day
                    ShownDate{52399.0, {5, 5, 2002}},            //
                    ShownDate{52398.45 + 5859, {19, 5, 2018}},   // after one revolution
                    ShownDate{58849.45, {1, 1, 2020}},           // January: E > 13
                    ShownDate{52696.45, {26, 2, 2003}},          // February: E > 13
                    ShownDate{51543.45, {31, 12, 1999}},         // turn of the year
                    ShownDate{51544.45, {1, 1, 2000}},           //
                    ShownDate{60369.45, {29, 2, 2024}},          // leap day
                    ShownDate{88127.45, {28, 2, 2100}},          // 2100 is no leap year
                    ShownDate{88128.45, {1, 3, 2100}},           //
                    ShownDate{60748.45, {14, 3, 2025}},          // the date-stop example
                    ShownDate{2973483.45, {31, 12, 9999}},       // the year simply grows
                    ShownDate{2973484.45, {1, 1, 10000}},        //
                    ShownDate{2145024902.45, {3, 8, 5874737}})); // last day that converts

struct NoonCase {
    CivilDate date;
    double mjd;
};

class NoonMJD : public testing::TestWithParam<NoonCase> {};

TEST_P(NoonMJD, IsTheDayNumberPlusAHalf) {
    const auto& c = GetParam();
    EXPECT_EQ(CivilDateToNoonMJD(c.date.day, c.date.month, c.date.year), c.mjd);
}

// 28 February and 1 March 2100 have successive numbers, 88127.5 and 88128.5, which leaves no room
// for a 29 February.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, NoonMJD,
    testing::Values(NoonCase{{14, 3, 2025}, 60748.5}, NoonCase{{15, 1, 2025}, 60690.5},
                    NoonCase{{1, 1, 2000}, 51544.5}, NoonCase{{29, 2, 2024}, 60369.5},
                    NoonCase{{28, 2, 2100}, 88127.5}, NoonCase{{1, 3, 2100}, 88128.5},
                    NoonCase{{31, 12, 9999}, 2973483.5}));

// The limit falls between whole days: 2145024902.99 still converts, 2145024903.0 does not. That
// number is itself below INT32_MAX (2147483647), so it is the conversion's arithmetic that
// overflows, not the day number.
TEST(CalendarArithmetic, FirstDayThatOverflowsIs2145024903) {
    EXPECT_NO_THROW(MJDToCivilDate(2145024902.45));
    EXPECT_NO_THROW(MJDToCivilDate(2145024902.99));
    EXPECT_THROW(MJDToCivilDate(2145024903.0), IntegerOverflowError);
    EXPECT_THROW(MJDToCivilDate(2145024903.45), IntegerOverflowError);
    EXPECT_THROW(MJDToCivilDate(2145030000.45), IntegerOverflowError);
}

// 3.0e9 does not fit a 32-bit day number at all, and is reported as another error than the
// overflow above.
TEST(CalendarArithmetic, DayNumbersBeyondThirtyTwoBitsAreARangeError) {
    EXPECT_THROW(MJDToCivilDate(3.0e9), RangeError);
}

} // namespace
