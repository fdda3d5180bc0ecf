/*
 * Maps languages to their codes and picks one from a preference list, comparing only each tag's
 * lower-case primary part.
 */
#include "lesson/interface_language.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace {

std::string PrimaryLanguage(std::string_view tag) {
    // Without a separator the whole tag is kept: "de_AT.UTF-8" gives "de", "C" gives "c".
    std::string language(tag.substr(0, tag.find_first_of("-_.@")));
    std::transform(language.begin(), language.end(), language.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return language;
}

} // namespace

std::string_view CodeOf(InterfaceLanguage language) {
    return language == InterfaceLanguage::English ? "en" : "de";
}

std::optional<InterfaceLanguage> LanguageOfCode(std::string_view code) {
    if (code == "de")
        return InterfaceLanguage::German;
    if (code == "en")
        return InterfaceLanguage::English;
    return std::nullopt;
}

InterfaceLanguage LanguageForPreferences(const std::vector<std::string_view>& tags) {
    for (const std::string_view tag : tags) {
        const std::string language = PrimaryLanguage(tag);
        // Ends the walk at once: {"C", "en"} gives German, while {"fr", "en"} passes over "fr" and
        // gives English.
        if (language == "c" || language == "posix")
            return InterfaceLanguage::German;
        if (const std::optional<InterfaceLanguage> spoken = LanguageOfCode(language))
            return *spoken;
    }
    return InterfaceLanguage::German;
}
