/*
 * Parses the two measurement tables from CSV text into vectors of structs. ForEachRow cuts the
 * text into lines, checks the header and the field count, and hands each row's fields to a lambda
 * that converts them in column order. A bad line or field ends in Fail, whose exception leaves the
 * parser, so a caller gets a whole table or none. The fields are views into the caller's text
 * until they are converted.
 */
#include "simulation/measurement_tables.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {

// Returns at least one part, even for empty text, and keeps empty parts: "a,,b" gives three and
// "a," gives two. The parts point into `text` and copy nothing.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (;;) {
        const std::size_t end = text.find(separator);
        parts.push_back(text.substr(0, end));
        if (end == std::string_view::npos)
            return parts;
        text.remove_prefix(end + 1);
    }
}

[[noreturn]] void Fail(std::size_t lineNumber, const std::string& problem) {
    throw MeasurementFormatError("line " + std::to_string(lineNumber) + ": " + problem);
}

// A finite decimal number filling the whole field.
double Number(std::string_view field, std::size_t lineNumber) {
    double value = 0.0;
#if defined(__cpp_lib_to_chars)
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    // from_chars stops quietly at the first character it cannot use, so "1.5abc" has no error but
    // leaves `end` short of the field's end.
    const bool whole = error == std::errc() && end == field.data() + field.size();
#else
    // Emscripten's C++ library reads no floating point with from_chars. Its C locale
    // is fixed, so strtod reads the same decimals; what from_chars would refuse as well
    // (a sign, spaces, hexadecimal) is refused here by hand.
    const std::string text(field);
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    const bool whole =
        end == text.c_str() + text.size() && text.find_first_of("+ \t\nxXpP") == std::string::npos;
#endif
    // strtod reports no error for an empty field, since its end pointer then equals the end of the
    // text. The finite test refuses "inf" and "nan", which both readers accept as numbers, and the
    // infinity strtod gives on overflow.
    if (field.empty() || !whole || !std::isfinite(value))
        Fail(lineNumber, "not a number: \"" + std::string(field) + "\"");
    return value;
}

// A decimal year the calendar arithmetic can take.
double Epoch(std::string_view field, std::size_t lineNumber) {
    const double year = Number(field, lineNumber);
    // Both limits are themselves allowed. The range also keeps the year within the 32-bit integer
    // that EpochMjd casts it to.
    if (!(year >= MinimumEpochYear && year <= MaximumEpochYear))
        Fail(lineNumber, "epoch out of range: \"" + std::string(field) + "\"");
    return year;
}

std::string Instrument(std::string_view field, std::size_t lineNumber) {
    if (field.empty())
        Fail(lineNumber, "no instrument");
    return std::string(field);
}

// Calls `row` with the fields of each line after the header, checking the field count.
template <typename Row>
void ForEachRow(std::string_view csv, std::string_view header, std::size_t fieldCount, Row row) {
    std::vector<std::string_view> lines = Split(csv, '\n');
    // Text ending in a newline splits into one empty part too many. Just that one is dropped; a
    // further blank line stays and fails the header or field count check.
    if (!lines.empty() && lines.back().empty())
        lines.pop_back();
    for (std::size_t index = 0; index < lines.size(); ++index) {
        std::string_view line = lines[index];
        // Lines ended by "\r\n" keep their '\r' after the split, which would otherwise spoil the
        // header comparison and stick to the instrument's name.
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        const std::size_t lineNumber = index + 1;
        if (index == 0) {
            if (line != header)
                Fail(lineNumber, "expected the header \"" + std::string(header) + "\"");
            continue;
        }
        const std::vector<std::string_view> fields = Split(line, ',');
        if (fields.size() != fieldCount)
            Fail(lineNumber, "expected " + std::to_string(fieldCount) + " fields, found " +
                                 std::to_string(fields.size()));
        row(fields, lineNumber);
    }
    // Reached with no lines only for empty text, whose single empty part was dropped above; the
    // loop then never checked the header.
    if (lines.empty())
        Fail(1, "expected the header \"" + std::string(header) + "\"");
}

} // namespace

std::vector<MeasuredPosition> ParseMeasuredPositions(std::string_view csv) {
    std::vector<MeasuredPosition> positions;
    ForEachRow(csv, PositionsCsvHeader, 6, [&](const auto& fields, std::size_t line) {
        // A braced list is evaluated from left to right, so the leftmost bad field is the one
        // reported. The indices follow both the header's columns and the struct's members; change
        // all three together.
        positions.push_back({Epoch(fields[0], line), Number(fields[1], line),
                             Number(fields[2], line), Number(fields[3], line),
                             Number(fields[4], line), Instrument(fields[5], line)});
    });
    return positions;
}

std::vector<MeasuredVelocity> ParseMeasuredVelocities(std::string_view csv) {
    std::vector<MeasuredVelocity> velocities;
    ForEachRow(csv, VelocitiesCsvHeader, 4, [&](const auto& fields, std::size_t line) {
        velocities.push_back({Epoch(fields[0], line), Number(fields[1], line),
                              Number(fields[2], line), Instrument(fields[3], line)});
    });
    return velocities;
}
