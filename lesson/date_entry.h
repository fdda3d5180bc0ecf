#pragma once

// A date the user types to go to: day, month and year in the language's usual order and
// separators ("19.5.2018" in German, "19/5/2018" in English), or in the international
// form "2018-05-19" in either.

#include "lesson/interface_language.h"
#include "simulation/calendar_arithmetic.h"

#include <optional>
#include <string_view>

// The date `text` names, if it names one that exists in the Gregorian calendar; spaces
// around it are ignored.
std::optional<CivilDate> ReadDateEntry(std::string_view text, InterfaceLanguage language);

// The date `text` names in the international form alone ("2018-05-19").
std::optional<CivilDate> ReadInternationalDate(std::string_view text);

// The lesson's days: from its start at the periapsis of 4 May 2002 to 31 December 2199.
inline constexpr CivilDate FirstLessonDate{4, 5, 2002};
inline constexpr CivilDate LastLessonDate{31, 12, 2199};
bool WithinLessonDates(const CivilDate& date);
