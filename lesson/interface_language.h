#pragma once

// The language of every text and picture: German, the program's own, or English. With
// no choice remembered, the user's preferred languages are walked in order and the first
// that the program speaks wins; the C/POSIX locale and languages without a translation
// give German. Both faces follow this one rule. Plain C++, no Qt.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

enum class InterfaceLanguage : std::int32_t {
    German = 0,
    English = 1,
};

// "de" or "en".
std::string_view CodeOf(InterfaceLanguage language);

// The language of the code "de" or "en"; nothing for any other.
std::optional<InterfaceLanguage> LanguageOfCode(std::string_view code);

// The language for a list of BCP 47 tags, most preferred first ("en-US", "de-Latn-DE",
// "C", "de_AT.UTF-8").
InterfaceLanguage LanguageForPreferences(const std::vector<std::string_view>& tags);
