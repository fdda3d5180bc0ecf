// The measurement tables as the program reads them, where their epochs meet the
// simulation's calendar and views, and the model's values compared with them. Expected
// dates are counted with std::chrono and expected model values read from the ephemeris
// rows by that count, apart from the code under test.

#include "simulation/ephemeris.h"
#include "simulation/measurement_comparison.h"
#include "simulation/measurement_dates.h"
#include "simulation/measurement_places.h"
#include "simulation/measurement_tables.h"
#include "simulation/orbit_constants.h"

#include <chrono>
#include <cmath>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace std::chrono;

// Binary mode hands the parser the file's bytes with their line endings unchanged. A file that
// cannot be opened gives an empty string, not an error here; for the velocities the parser then
// refuses it as lacking a header.
std::string FileText(const std::string& name) {
    std::ifstream file(std::string(ORVANI_MEASUREMENTS_DIR) + "/" + name, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The tables are parsed on the first call and kept to the end of the program, so references and
// pointers into them stay valid from one test to the next. If parsing throws, the calling test
// fails and the next call parses again.
const Measurements& Tables() {
    static const Measurements tables{ParseMeasuredPositions(FileText("s2_positions.csv")),
                                     ParseMeasuredVelocities(FileText("s2_radial_velocities.csv"))};
    return tables;
}

// The civil day of a decimal year: 1 January plus the whole days of the fraction.
sys_days EpochDate(double epochYear) {
    const int wholeYear = static_cast<int>(std::floor(epochYear));
    const year y{wholeYear};
    // The fraction is scaled by the year's own length: 2002.337 gives 0.337 × 365 = 123.005, so
    // 123 whole days after 1 January, which is 4 May.
    const int daysInYear = y.is_leap() ? 366 : 365;
    return sys_days{y / January / 1} +
           days(static_cast<int>(std::floor((epochYear - wholeYear) * daysInYear)));
}

// Day steps are counted from this day, which has no row itself: step 1 is 5 May 2002.
constexpr sys_days StartDay = sys_days{2002y / May / 4};

// Copies the rows in the order they are delivered, so that day step n is at index n − 1. The
// comparison test below relies on that order.
std::vector<EphemerisRow> FirstRevolution() {
    std::vector<EphemerisRow> rows;
    ForEachEphemerisRow({1, false}, [&rows](const EphemerisRow& row) { rows.push_back(row); });
    return rows;
}

TEST(MeasurementTables, TheCommittedTablesHoldEveryPublishedMeasurement) {
    const Measurements& tables = Tables();
    // The sizes are asserted, not just expected, because front() and back() on an empty table
    // would be undefined.
    ASSERT_EQ(tables.positions.size(), 145u);
    ASSERT_EQ(tables.velocities.size(), 44u);
    const MeasuredPosition& first = tables.positions.front();
    // Exact equality is meant: the parser must yield the very double that the compiler makes of
    // the same decimal literal.
    EXPECT_EQ(first.epochYear, 1992.224);
    EXPECT_EQ(first.raOffsetMas, -9.9);
    EXPECT_EQ(first.raErrorMas, 3.7);
    EXPECT_EQ(first.decOffsetMas, 170.2);
    EXPECT_EQ(first.decErrorMas, 3.8);
    EXPECT_EQ(first.instrument, "NTT/SHARP");
    EXPECT_EQ(tables.positions[2].raErrorMas, 3.0); // written "3." in the paper's table
    EXPECT_EQ(tables.positions.back().epochYear, 2016.53);
    const MeasuredVelocity& velocity = tables.velocities.front();
    EXPECT_EQ(velocity.epochYear, 2000.487);
    EXPECT_EQ(velocity.velocityKmS, 1199.0);
    EXPECT_EQ(velocity.errorKmS, 113.0);
    EXPECT_EQ(velocity.instrument, "Keck/OSIRIS");
    EXPECT_EQ(tables.velocities.back().epochYear, 2016.519);
}

struct FormatCase {
    // Becomes the last part of the test's name, so it must be unique and made of letters and
    // digits.
    const char* name;
    // The rows that follow the header; empty text stands for a wholly empty file, without even the
    // header.
    std::string text;
    const char* problem; // contained in the message
};

class MalformedTable : public testing::TestWithParam<FormatCase> {};

TEST_P(MalformedTable, IsRefusedNamingTheLine) {
    const std::string header = "epoch_year,radial_velocity_km_s,error_km_s,instrument\n";
    try {
        ParseMeasuredVelocities(GetParam().text.empty() ? "" : header + GetParam().text);
        FAIL() << "accepted";
    } catch (const MeasurementFormatError& error) {
        EXPECT_NE(std::string(error.what()).find(GetParam().problem), std::string::npos)
            << error.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedTable,
    testing::Values(FormatCase{"Empty", "", "line 1: expected the header"},
                    FormatCase{"FieldMissing", "2003.2,-1571,Keck\n", "line 2: expected 4 fields"},
                    FormatCase{"FieldTooMany", "2003.2,1,2,A,B\n", "line 2: expected 4 fields"},
                    FormatCase{"NotANumber", "2003.2,fast,59,VLT\n", "line 2: not a number"},
                    FormatCase{"TrailingText", "2003.2,12kms,59,VLT\n", "not a number"},
                    FormatCase{"EmptyNumber", "2003.2,,59,VLT\n", "not a number"},
                    FormatCase{"Infinite", "2003.2,1e999,59,VLT\n", "not a number"},
                    FormatCase{"EpochFarOff", "1e300,1,59,VLT\n", "epoch out of range"},
                    FormatCase{"NoInstrument", "2003.2,1,59,\n", "no instrument"},
                    FormatCase{"SecondLineBroken", "2003.2,1,59,VLT\n\n", "line 3"}),
    [](const auto& info) { return info.param.name; });

// The velocity table's header is a valid one, but not for positions; it must be refused even
// though no rows follow.
TEST(MeasurementTables, AWrongHeaderIsRefused) {
    EXPECT_THROW(ParseMeasuredPositions("epoch_year,radial_velocity_km_s,error_km_s,instrument\n"),
                 MeasurementFormatError);
}

struct EpochCase {
    double epochYear;
    // The calendar day of the measurement itself, before any shift by the period.
    sys_days epochDay;
    sys_days modelDay; // the date on the first revolution that stands for it
};

// The last case traced: 1992.224 + 16.052 = 2008.276, and 0.276 × 366 = 101.02, so 101 days after
// 1 January 2008, which is 11 April. The pair 2002.336 and 2002.337 holds the boundary, since only
// the first falls before the start day.
TEST(MeasurementDates, EpochsBeforeTheStartDayStandOnePeriodLater) {
    const EpochCase cases[] = {
        {2005.5, sys_days{2005y / July / 2}, sys_days{2005y / July / 2}},
        {2004.0, sys_days{2004y / January / 1}, sys_days{2004y / January / 1}},
        {2004.999, sys_days{2004y / December / 31}, sys_days{2004y / December / 31}},
        // 0.336 × 365 = 122.6 days: 3 May, the day before the start.
        {2002.336, sys_days{2002y / May / 3}, EpochDate(2002.336 + 16.052)},
        {2002.337, sys_days{2002y / May / 4}, sys_days{2002y / May / 4}},
        {1992.224, sys_days{1992y / March / 22}, sys_days{2008y / April / 11}},
    };
    for (const EpochCase& c : cases) {
        SCOPED_TRACE(c.epochYear);
        // 17 November 1858 is day zero of the Modified Julian Date, so the difference is the day
        // number that EpochDay must return.
        EXPECT_EQ(EpochDay(c.epochYear), (c.epochDay - sys_days{1858y / November / 17}).count());
        EXPECT_EQ(EpochDay(ModelEpochYear(c.epochYear)),
                  (c.modelDay - sys_days{1858y / November / 17}).count());
        // An epoch counts as reached from the first instant of its day, that instant included, and
        // not a thousandth of a day (86.4 s) sooner.
        EXPECT_FALSE(EpochReached(c.epochYear, EpochDay(c.epochYear) - 0.001L));
        EXPECT_TRUE(EpochReached(c.epochYear, EpochDay(c.epochYear) + 0.0L));
    }
    // At the start, 3 May (2002.336) has already been reached, but 0.34 × 365 = 124.1 makes
    // 2002.34 the 5th of May, still to come.
    EXPECT_TRUE(EpochReached(2002.336, orbit::StartMJD));
    EXPECT_FALSE(EpochReached(2002.34, orbit::StartMJD));
}

// The expected column is 200 − 3 × RA and the row 600 − 3 × Dec, so right ascension grows to the
// left and declination upwards. For 41.5 the product 124.5 goes to the even 124 and gives column
// 76; rounding halves away from zero would give 75.
TEST(MeasurementPlaces, OffsetsLandThreePixelsPerMilliarcsecondWithHalvesToEven) {
    struct Case {
        double ra, dec;
        SkyPixel pixel;
    };
    const Case cases[] = {
        {0.0, 0.0, {200, 600}},    {-9.9, 170.2, {230, 89}}, // 29.7 → 30, 510.6 → 511
        {41.5, 0.5, {76, 598}},                              // −124.5 → −124, 1.5 → 2
        {-64.5, -2.5, {394, 608}},                           // 193.5 → 194, −7.5 → −8
        {0.1, -0.1, {200, 600}},                             // 0.3 rounds to 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ra << ", " << c.dec);
        EXPECT_EQ(MeasuredPositionPixel({2010.0, c.ra, 1.0, c.dec, 1.0, "VLT/NACO"}), c.pixel);
    }
}

// Both expected times put zero 0.45 day into the start day and divide by 365 even across leap
// years. For 2002.5 that is 59 days to 2 July, plus 0.5, less 0.45: 59.05 / 365. The second case
// allows 1e-9 because adding the period to the epoch rounds.
TEST(MeasurementPlaces, ChartTimeCountsYearsOf365DaysFromTheStart) {
    EXPECT_DOUBLE_EQ(MeasuredVelocityChartTime({2002.5, 0.0, 1.0, "VLT"}),
                     ((sys_days{2002y / July / 2} - StartDay).count() + 0.5 - 0.45) / 365.0);
    // 2000.487 + 16.052 = 2016.539: 0.539 × 366 = 197.274 days into the leap year 2016.
    EXPECT_NEAR(MeasuredVelocityChartTime({2000.487, 0.0, 1.0, "Keck"}),
                ((sys_days{2016y / January / 1} - StartDay).count() + 197.274 - 0.45) / 365.0,
                1e-9);
}

TEST(MeasurementComparison, EachMeasurementMeetsTheDayStepOfItsDate) {
    const std::vector<EphemerisRow> rows = FirstRevolution();
    const MeasurementComparison comparison = CompareWithModel(Tables());
    ASSERT_EQ(comparison.positions.size(), 145u);
    ASSERT_EQ(comparison.velocities.size(), 44u);
    // The first, one before the start, one after it, the last; 2002.335 stands for
    // 22 May 2018, after the revolution's last day step.
    for (std::size_t index : {0u, 11u, 12u, 13u, 100u, 144u}) {
        const PositionComparison& c = comparison.positions[index];
        SCOPED_TRACE(c.measured->epochYear);
        const sys_days standsFor = EpochDate(ModelEpochYear(c.measured->epochYear));
        // 22 May 2018 is 5862 days after the start, but the revolution has 5859 steps, so such a
        // date meets the last row.
        const auto step = std::min<std::ptrdiff_t>((standsFor - StartDay).count(), 5859);
        // The indices chosen above must stand for a day after the start day: a step of 0 would
        // wrap to a huge index, and at() would throw.
        const EphemerisRow& row = rows.at(static_cast<std::size_t>(step - 1));
        EXPECT_EQ(c.modelDate, row.date);
        // The model's u runs against right ascension, hence the minus sign. The scaling is done in
        // long double and narrowed last, as exact equality needs the same rounding as the code
        // under test.
        EXPECT_EQ(c.modelRaOffsetMas, static_cast<double>(-row.offset.u * 1000.0L));
        EXPECT_EQ(c.modelDecOffsetMas, static_cast<double>(row.offset.v * 1000.0L));
        EXPECT_DOUBLE_EQ(c.differenceMas,
                         std::hypot(c.measured->raOffsetMas - c.modelRaOffsetMas,
                                    c.measured->decOffsetMas - c.modelDecOffsetMas));
    }
    EXPECT_EQ(comparison.positions[12].measured->epochYear, 2002.335);
    // 4 May 2002 plus 5859 days.
    EXPECT_EQ(comparison.positions[12].modelDate, (CivilDate{19, 5, 2018}));
    for (std::size_t index : {0u, 1u, 20u, 43u}) {
        const VelocityComparison& c = comparison.velocities[index];
        SCOPED_TRACE(c.measured->epochYear);
        const sys_days standsFor = EpochDate(ModelEpochYear(c.measured->epochYear));
        // Nothing limits the step here, so the velocities picked must fall within the revolution.
        const EphemerisRow& row =
            rows.at(static_cast<std::size_t>((standsFor - StartDay).count() - 1));
        EXPECT_EQ(c.modelDate, row.date);
        EXPECT_EQ(c.modelVelocityKmS, row.radialVelocity / 1000.0);
        // Measured minus model, with its sign kept, unlike the position difference, which is a
        // distance.
        EXPECT_EQ(c.differenceKmS, c.measured->velocityKmS - row.radialVelocity / 1000.0);
    }
}

TEST(MeasurementComparison, TheModelMissesByAFewMilliarcsecondsAndTensOfKmPerSecond) {
    const MeasurementComparison comparison = CompareWithModel(Tables());
    double positions = 0.0;
    for (const PositionComparison& c : comparison.positions)
        positions += c.differenceMas * c.differenceMas;
    double velocities = 0.0;
    for (const VelocityComparison& c : comparison.velocities)
        velocities += c.differenceKmS * c.differenceKmS;
    // The mean divides by the full count of measurements, not by one less.
    EXPECT_DOUBLE_EQ(comparison.positionRmsMas, std::sqrt(positions / 145));
    EXPECT_DOUBLE_EQ(comparison.velocityRmsKmS, std::sqrt(velocities / 44));
    // These bands pin the size of the misfit itself, so a changed orbit constant or table value
    // can fail here while the formula above still holds.
    EXPECT_NEAR(comparison.positionRmsMas, 2.6, 0.1);
    EXPECT_NEAR(comparison.velocityRmsKmS, 44.0, 1.0);
}

} // namespace
