/*
 * Turns ephemeris rows into text, one line at a time. The fields are appended in the order of the
 * names in EphemerisCsvHeader, so the two must change together.
 */
#include "simulation/ephemeris_csv.h"

#include <charconv>
#include <string>

namespace {

// std::to_chars never looks at the locale, so the table reads the same everywhere.
template <typename Number, typename... Format>
void Append(std::string& line, Number value, Format... format) {
    char text[64];
    const auto end = std::to_chars(text, text + sizeof text, value, format...).ptr;
    line.append(text, end);
}

void AppendDecimal(std::string& line, double value) {
    Append(line, value, std::chars_format::fixed);
}

void AppendPadded(std::string& line, std::int32_t value, std::size_t width) {
    std::string digits;
    Append(digits, value);
    // Pads but never cuts: 5 at width 2 becomes 05, while a five-digit year keeps all its digits.
    if (digits.size() < width)
        line.append(width - digits.size(), '0');
    line += digits;
}

void AppendIsoDate(std::string& line, const CivilDate& date) {
    AppendPadded(line, date.year, 4);
    line += '-';
    AppendPadded(line, date.month, 2);
    line += '-';
    AppendPadded(line, date.day, 2);
}

} // namespace

std::string EphemerisCsvLine(const EphemerisRow& row) {
    std::string line;
    Append(line, row.revolution);
    line += ',';
    Append(line, row.step);
    line += ',';
    AppendIsoDate(line, row.date);
    line += ',';
    // The narrowing to double decides the digits: std::to_chars writes the shortest text for the
    // type it is given, and a long double could need more.
    AppendDecimal(line, static_cast<double>(row.offset.u));
    line += ',';
    AppendDecimal(line, static_cast<double>(row.offset.v));
    line += ',';
    Append(line, row.pixel.x);
    line += ',';
    Append(line, row.pixel.y);
    line += ',';
    // The model holds metres per second, the column kilometres: -1500 is written as -1.5.
    AppendDecimal(line, row.radialVelocity / 1000.0);
    return line;
}

void WriteEphemerisCsv(std::ostream& out, const EphemerisRequest& request) {
    out << EphemerisCsvHeader << '\n';
    ForEachEphemerisRow(request, [&out](const EphemerisRow& row) {
        // The walk cannot be ended from inside the visitor, so after a failed write the remaining
        // days are still computed, but their rows are neither formatted nor written.
        if (!out)
            return;
        const std::string line = EphemerisCsvLine(row) + '\n';
        out.write(line.data(), static_cast<std::streamsize>(line.size()));
    });
}
