// The ephemeris rows and their CSV lines, without the window (the window's own steps
// are compared in tests/display/ephemeris_matches_run_test.cpp).

#include "simulation/ephemeris.h"
#include "simulation/ephemeris_csv.h"
#include "simulation/orbit_constants.h"

#include <charconv>
#include <chrono>
#include <clocale>
#include <gtest/gtest.h>
#include <locale>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Gathers the rows in the order in which the callback receives them, so that tests can index them:
// the row at index i belongs to step i + 1.
std::vector<EphemerisRow> Rows(int revolutions, bool precession) {
    std::vector<EphemerisRow> rows;
    ForEachEphemerisRow({revolutions, precession},
                        [&rows](const EphemerisRow& row) { rows.push_back(row); });
    return rows;
}

// As sys_days, two dates subtract to a number of days, across the ends of months and years too.
// The conversion does not check that the date exists.
std::chrono::sys_days Day(const CivilDate& date) {
    return std::chrono::year_month_day{std::chrono::year(date.year),
                                       std::chrono::month(static_cast<unsigned>(date.month)),
                                       std::chrono::day(static_cast<unsigned>(date.day))};
}

// One step is one day: step 1 is 5 May 2002 and step 5859 is 19 May 2018.
constexpr std::size_t StepsPerRevolution = 5859;

TEST(Ephemeris, OneRevolutionStepsDayByDayFrom5May2002To19May2018) {
    const auto rows = Rows(1, false);
    // Must stop the test on a wrong size, since front() and back() of an empty vector are
    // undefined.
    ASSERT_EQ(rows.size(), StepsPerRevolution);
    EXPECT_EQ(rows.front().date, (CivilDate{5, 5, 2002}));
    EXPECT_EQ(rows.back().date, (CivilDate{19, 5, 2018}));
    for (std::size_t i = 1; i < rows.size(); ++i)
        ASSERT_EQ(Day(rows[i].date) - Day(rows[i - 1].date), std::chrono::days(1))
            << "step " << rows[i].step;
}

// Without precession every revolution retraces the first; the step and the date go on.
TEST(Ephemeris, StepsAndDatesRunOnThroughTheRevolutions) {
    const auto rows = Rows(3, false);
    ASSERT_EQ(rows.size(), 3 * StepsPerRevolution);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const EphemerisRow& row = rows[i];
        ASSERT_EQ(row.step, static_cast<std::int64_t>(i) + 1);
        // Integer division changes the revolution at the right row: index 5858 gives 0 + 1 = 1,
        // index 5859 gives 1 + 1 = 2.
        ASSERT_EQ(row.revolution, static_cast<std::int32_t>(i / StepsPerRevolution) + 1);
        if (i > 0) {
            ASSERT_EQ(Day(row.date) - Day(rows[i - 1].date), std::chrono::days(1));
        }
        // The row at the same place in the first revolution: index 5859 maps to 0, index 5860 to
        // 1.
        const EphemerisRow& first = rows[i % StepsPerRevolution];
        ASSERT_EQ(row.pixel, first.pixel) << "step " << row.step;
        // Equality without a tolerance: a later revolution must give the very same double, so no
        // rounding error may build up from one revolution to the next.
        ASSERT_EQ(row.radialVelocity, first.radialVelocity) << "step " << row.step;
    }
    EXPECT_EQ(rows.back().date, (CivilDate{18, 6, 2050})); // 4 May 2002 + 17 577 days
}

TEST(Ephemeris, PrecessionTurnsEachRevolutionFurther) {
    const auto rows = Rows(2, true);
    const auto unturned = Rows(1, false);
    // Counts the steps of one revolution, beginning at row `offset`, whose pixel differs from the
    // run without precession. Pixels are rounded, so a small turn can leave some of them
    // unchanged; the test therefore compares counts and does not ask that every pixel move.
    const auto differingPixels = [&](std::size_t offset) {
        int differing = 0;
        for (std::size_t i = 0; i < StepsPerRevolution; ++i)
            differing += rows[offset + i].pixel != unturned[i].pixel;
        return differing;
    };
    // Differences already in the first revolution show that the turn does not wait for the second.
    const int firstRevolution = differingPixels(0);
    EXPECT_GT(firstRevolution, 0);
    EXPECT_GT(differingPixels(StepsPerRevolution), firstRevolution);
}

// The offsets are the pixel before scaling and rounding: right is a larger column, up a
// smaller row.
TEST(Ephemeris, PixelIsTheOffsetScaledAndRounded) {
    for (const EphemerisRow& row : Rows(1, true)) {
        // The offset is rounded before the focus is added. With ties going to even the order
        // matters: 0.5 rounds to 0 and an odd focus of 1 gives 1, while 1.5 rounded as a sum would
        // give 2.
        ASSERT_EQ(row.pixel.x,
                  orbit::FocusColumn + RoundHalfEven(orbit::PixelsPerArcsecond * row.offset.u));
        ASSERT_EQ(row.pixel.y,
                  orbit::FocusRow - RoundHalfEven(orbit::PixelsPerArcsecond * row.offset.v));
    }
}

struct LineCase {
    // Becomes part of the test's name, so it may hold only what GoogleTest accepts there: letters,
    // digits and underscores.
    const char* name;
    EphemerisRow row;
    const char* line;
};

class EphemerisCsvLines : public testing::TestWithParam<LineCase> {};

TEST_P(EphemerisCsvLines, WritesEveryFieldInItsColumn) {
    EXPECT_EQ(EphemerisCsvLine(GetParam().row), GetParam().line);
}

// The velocity goes in a thousand times larger than it is written: -1234567.875 becomes
// -1234.567875. Dates turn from day, month, year into year-month-day with leading zeros, tiny
// values are written out in full, and a whole 1.0 loses its decimal point.
INSTANTIATE_TEST_SUITE_P(
    Rows, EphemerisCsvLines,
    testing::Values(LineCase{"Negative",
                             {1, 1, {5, 5, 2002}, {-0.002L, 0.0106L}, {194, 632}, -1234567.875},
                             "1,1,2002-05-05,-0.002,0.0106,194,632,-1234.567875"},
                    LineCase{"NoExponentForTinyValues",
                             {2, 5860, {9, 12, 2018}, {1e-7L, -2.5e-9L}, {200, 600}, 0.015625},
                             "2,5860,2018-12-09,0.0000001,-0.0000000025,200,600,0.000015625"},
                    LineCase{"LastOfAHundred",
                             {100, 585900, {1, 2, 3607}, {0.25L, 1.0L}, {950, -2400}, 3999123.4375},
                             "100,585900,3607-02-01,0.25,1,950,-2400,3999.1234375"}),
    [](const auto& info) { return std::string(info.param.name); });

std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields;
    std::istringstream in(line);
    // An empty field after a final comma is not returned, so a line with no velocity yields seven
    // fields and fails the count of eight.
    for (std::string field; std::getline(in, field, ',');)
        fields.push_back(field);
    return fields;
}

double Number(const std::string& text) {
    double value = 0.0;
    // from_chars ignores the locale, so a decimal comma cannot be read as a point. The check on
    // `end` refuses text with anything left over, such as "1.5x".
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    EXPECT_TRUE(error == std::errc() && end == text.data() + text.size()) << text;
    return value;
}

// Every number reads back as the value computed: no digit of the velocity is lost.
TEST(EphemerisCsv, HeaderThenOneLinePerStepThatReadsBackExactly) {
    const auto rows = Rows(1, false);
    std::ostringstream out;
    WriteEphemerisCsv(out, {1, false});
    std::istringstream table(out.str());
    std::string line;
    std::getline(table, line);
    EXPECT_EQ(line, "revolution,step,date,x_arcsec,y_arcsec,column,row,radial_velocity_km_s");
    for (const EphemerisRow& row : rows) {
        ASSERT_TRUE(std::getline(table, line));
        const auto fields = Fields(line);
        ASSERT_EQ(fields.size(), 8u) << line;
        ASSERT_EQ(Number(fields[3]), static_cast<double>(row.offset.u)) << line;
        ASSERT_EQ(Number(fields[4]), static_cast<double>(row.offset.v)) << line;
        // The same division gives the same double, so the comparison holds only if the text
        // carries enough digits to restore it exactly.
        ASSERT_EQ(Number(fields[7]), row.radialVelocity / 1000.0) << line;
    }
    EXPECT_FALSE(std::getline(table, line)) << "more lines than steps";
    // getline also accepts a last line without its line break, so the break is checked separately.
    EXPECT_EQ(out.str().back(), '\n');
}

// German conventions: decimal comma, a point between thousands.
struct GermanNumbers : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // Groups of three digits, the last size repeating: step 5859 would appear as 5.859 if the
    // table followed this locale.
    std::string do_grouping() const override { return "\3"; }
};

class GermanLocale : public testing::Test {
  protected:
    void SetUp() override {
        // The C locale governs functions such as printf, the C++ one below governs streams. Where
        // the German locale is not installed, the call changes nothing and only the C++ half
        // applies.
        std::setlocale(LC_ALL, "de_DE.UTF-8"); // where installed
        // The locale owns the facet and deletes it. Having no name, this locale leaves the C
        // locale set above as it is.
        previous_ = std::locale::global(std::locale(std::locale::classic(), new GermanNumbers));
    }
    void TearDown() override {
        // Both settings belong to the whole process, so they are put back for the tests that
        // follow.
        std::locale::global(previous_);
        std::setlocale(LC_ALL, "C");
    }

  private:
    std::locale previous_;
};

TEST_F(GermanLocale, TableIsTheSameAsInTheCLocale) {
    std::ostringstream german; // takes the global locale
    WriteEphemerisCsv(german, {1, false});
    std::ostringstream classic;
    classic.imbue(std::locale::classic());
    WriteEphemerisCsv(classic, {1, false});
    EXPECT_EQ(german.str(), classic.str());
}

} // namespace
