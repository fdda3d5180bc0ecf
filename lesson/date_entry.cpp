/*
 * Turns typed text into a calendar date, or nothing when the text does not fit completely. Small
 * readers each take a prefix off a shared string_view, so they must run in the order the fields
 * are written. Both layouts end in the same final check, which rejects leftover text and days the
 * calendar lacks. The range test for lessons is separate, and parsing does not apply it.
 */
#include "lesson/date_entry.h"

#include <array>
#include <cstdint>

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// A whole number of `least` to `most` digits at the start of `text`, which is advanced
// past it.
std::optional<std::int32_t> ReadNumber(std::string_view& text, std::size_t least,
                                       std::size_t most) {
    std::size_t length = 0;
    while (length < text.size() && IsDigit(text[length]))
        ++length;
    // The whole run of digits is measured first, so a long number fails instead of being split:
    // "123" with `most` 2 gives nothing, and `text` stays as it was.
    if (length < least || length > most)
        return std::nullopt;
    std::int32_t number = 0;
    for (std::size_t i = 0; i < length; ++i)
        number = number * 10 + (text[i] - '0');
    text.remove_prefix(length);
    return number;
}

bool ReadSeparator(std::string_view& text, char separator) {
    if (text.empty() || text.front() != separator)
        return false;
    text.remove_prefix(1);
    return true;
}

bool IsLeapYear(std::int32_t year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

bool Exists(const CivilDate& date) {
    constexpr std::array<std::int32_t, 12> DaysInMonth{31, 28, 31, 30, 31, 30,
                                                       31, 31, 30, 31, 30, 31};
    // The month must be checked before it indexes the table below.
    if (date.month < 1 || date.month > 12 || date.day < 1)
        return false;
    // The bool adds one day in a leap February: 28 + 1 = 29 for 2024, but 28 for 1900.
    const std::int32_t days = DaysInMonth[static_cast<std::size_t>(date.month - 1)] +
                              (date.month == 2 && IsLeapYear(date.year));
    return date.day <= days;
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

std::optional<CivilDate> Checked(std::optional<std::int32_t> day, std::optional<std::int32_t> month,
                                 std::optional<std::int32_t> year, std::string_view rest) {
    // Callers pass their last number unchecked, so a failed read is caught here, as is trailing
    // text such as the "x" in "2024-05-01x".
    if (!day || !month || !year || !rest.empty())
        return std::nullopt;
    const CivilDate date{*day, *month, *year};
    return Exists(date) ? std::optional(date) : std::nullopt;
}

// Day, month and year of one or two, one or two and four digits, with `separator`.
std::optional<CivilDate> ReadDayFirst(std::string_view text, char separator) {
    const auto day = ReadNumber(text, 1, 2);
    if (!day || !ReadSeparator(text, separator))
        return std::nullopt;
    const auto month = ReadNumber(text, 1, 2);
    if (!month || !ReadSeparator(text, separator))
        return std::nullopt;
    const auto year = ReadNumber(text, 4, 4);
    return Checked(day, month, year, text);
}

} // namespace

std::optional<CivilDate> ReadInternationalDate(std::string_view text) {
    const auto year = ReadNumber(text, 4, 4);
    if (!year || !ReadSeparator(text, '-'))
        return std::nullopt;
    const auto month = ReadNumber(text, 2, 2);
    if (!month || !ReadSeparator(text, '-'))
        return std::nullopt;
    const auto day = ReadNumber(text, 2, 2);
    return Checked(day, month, year, text);
}

std::optional<CivilDate> ReadDateEntry(std::string_view text, InterfaceLanguage language) {
    text = Trimmed(text);
    // Trying this first cannot steal a day-first entry, since four leading digits never fit a one
    // or two digit day.
    if (const auto international = ReadInternationalDate(text))
        return international;
    return ReadDayFirst(text, language == InterfaceLanguage::English ? '/' : '.');
}

namespace {

bool Before(const CivilDate& a, const CivilDate& b) {
    if (a.year != b.year)
        return a.year < b.year;
    if (a.month != b.month)
        return a.month < b.month;
    return a.day < b.day;
}

} // namespace

// Both end dates count as within the range.
bool WithinLessonDates(const CivilDate& date) {
    return !Before(date, FirstLessonDate) && !Before(LastLessonDate, date);
}
