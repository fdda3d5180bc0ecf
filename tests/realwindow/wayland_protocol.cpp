/*
 * Turns a libwayland debug log, passed in whole as text, into single facts about a window. The app
 * id and the two sizes share one line-by-line search in which a later match replaces an earlier
 * one, while the error search stops at its first hit. Nothing is kept between calls except the
 * compiled patterns, so a growing log can be read again at any time.
 */
#include "wayland_protocol.h"

#include <QRegularExpression>
#include <QString>
#include <sstream>
#include <vector>

namespace wayland {

namespace {

// The groups of the last match of `pattern` in `log`, line by line. (QRegularExpression:
// GCC 12 warns of std::regex's insides when building with the sanitizers.)
std::optional<std::vector<std::string>> LastMatch(const std::string& log,
                                                  const QRegularExpression& pattern) {
    std::optional<std::vector<std::string>> last;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        const QRegularExpressionMatch match = pattern.match(QString::fromStdString(line));
        if (!match.hasMatch())
            continue;
        // Drops the groups of an earlier match. Group 0, the whole match, is left out, so index 0
        // holds the first parenthesis.
        last.emplace();
        for (int group = 1; group <= pattern.captureCount(); ++group)
            last->push_back(match.captured(group).toStdString());
    }
    return last;
}

std::optional<QSize> LastSize(const std::string& log, const QRegularExpression& pattern) {
    const auto groups = LastMatch(log, pattern);
    if (!groups)
        return std::nullopt;
    // `pattern` needs two groups of digits, width before height.
    return QSize(std::stoi((*groups)[0]), std::stoi((*groups)[1]));
}

} // namespace

bool MadeTopLevelWindow(const std::string& log) {
    return log.find(".get_toplevel(new id xdg_toplevel@") != std::string::npos;
}

std::optional<std::string> AppId(const std::string& log) {
    // The delimiter `re` is needed because the pattern itself contains `)"`, which would end a
    // plain raw string.
    static const QRegularExpression pattern(R"re(-> xdg_toplevel@\d+\.set_app_id\("([^"]*)"\))re");
    const auto groups = LastMatch(log, pattern);
    if (!groups)
        return std::nullopt;
    return (*groups)[0];
}

std::optional<std::string> ProtocolError(const std::string& log) {
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);)
        if (line.find("wl_display@1.error(") != std::string::npos ||
            line.find("Protocol error") != std::string::npos ||
            line.find("protocol error") != std::string::npos)
            return line;
    return std::nullopt;
}

std::optional<QSize> LastConfiguredSize(const std::string& log) {
    // "] " directly before the object keeps to events; a request has "-> " there.
    static const QRegularExpression pattern(R"(\] xdg_toplevel@\d+\.configure\((\d+), (\d+), )");
    return LastSize(log, pattern);
}

std::optional<QSize> LastWindowGeometry(const std::string& log) {
    // The offsets, which may be negative, are matched but not captured: (-5, 0, 1280, 992) gives
    // 1280 × 992.
    static const QRegularExpression pattern(
        R"(-> xdg_surface@\d+\.set_window_geometry\(-?\d+, -?\d+, (\d+), (\d+)\))");
    return LastSize(log, pattern);
}

} // namespace wayland
