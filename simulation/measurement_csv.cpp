/*
 * Builds the CSV lines for a comparison of model and measurements. LineStart writes the five
 * columns both kinds of line share, then each MeasurementCsvLine overload fills its own value
 * columns and leaves bare commas for the other kind's. The Append helpers put the comma before
 * their field, so a line grows strictly in the order of the header.
 */
#include "simulation/measurement_csv.h"

#include "simulation/measurement_dates.h"

#include <charconv>
#include <cstdio>

namespace {

// std::to_chars never looks at the locale, so the table reads the same everywhere.
template <typename... Format> void Append(std::string& line, double value, Format... format) {
    char text[64];
    const auto end = std::to_chars(text, text + sizeof text, value, format...).ptr;
    // to_chars writes no terminating zero, so the pointer it returns marks where the text ends.
    line.append(text, end);
}

// Without a format, to_chars gives the shortest text that reads back as the same double, so
// 2002.25 stays 2002.25.
void AppendMeasured(std::string& line, double value) {
    line += ',';
    Append(line, value);
}

void AppendComputed(std::string& line, double value) {
    line += ',';
    Append(line, value, std::chars_format::fixed, 3);
}

void AppendIsoDate(std::string& line, const CivilDate& date) {
    char text[32];
    std::snprintf(text, sizeof text, ",%04d-%02d-%02d", static_cast<int>(date.year),
                  static_cast<int>(date.month), static_cast<int>(date.day));
    line += text;
}

std::string LineStart(std::string_view kind, double epochYear, const std::string& instrument,
                      const CivilDate& modelDate) {
    std::string line(kind);
    AppendMeasured(line, epochYear);
    AppendIsoDate(line, MJDToCivilDate(static_cast<double>(EpochMjd(epochYear))));
    line += ',';
    // The name goes in unquoted, so it must hold no comma. Names read by the table parsers cannot,
    // because those split each line at commas.
    line += instrument;
    AppendIsoDate(line, modelDate);
    return line;
}

} // namespace

std::string MeasurementCsvLine(const PositionComparison& comparison) {
    const MeasuredPosition& measured = *comparison.measured;
    std::string line =
        LineStart("position", measured.epochYear, measured.instrument, comparison.modelDate);
    AppendMeasured(line, measured.raOffsetMas);
    AppendMeasured(line, measured.decOffsetMas);
    AppendComputed(line, comparison.modelRaOffsetMas);
    AppendComputed(line, comparison.modelDecOffsetMas);
    AppendComputed(line, comparison.differenceMas);
    // Thirteen columns need twelve commas: four from LineStart, five from the values above and
    // these three.
    line += ",,,";
    return line;
}

std::string MeasurementCsvLine(const VelocityComparison& comparison) {
    const MeasuredVelocity& measured = *comparison.measured;
    std::string line =
        LineStart("velocity", measured.epochYear, measured.instrument, comparison.modelDate);
    // Five empty position columns; the measured velocity brings its own comma.
    line += ",,,,,";
    AppendMeasured(line, measured.velocityKmS);
    AppendComputed(line, comparison.modelVelocityKmS);
    AppendComputed(line, comparison.differenceKmS);
    return line;
}

void WriteMeasurementCsv(std::ostream& out, const MeasurementComparison& comparison) {
    out << MeasurementCsvHeader << '\n';
    for (const PositionComparison& position : comparison.positions)
        out << MeasurementCsvLine(position) << '\n';
    for (const VelocityComparison& velocity : comparison.velocities)
        out << MeasurementCsvLine(velocity) << '\n';
}
