#pragma once

// The keys that press the lesson's controls: one table that both faces bind their keys,
// name them in the tooltips and list them in the keys help from. A key presses the first
// shown of its controls, as a click does. Plain C++, no Qt.

#include <array>
#include <string_view>

struct ControlKey {
    // The desktop's key in Qt's portable key text ("Shift+F5", "PgDown"); empty where
    // only the page has the control.
    std::string_view key;
    // The page's key as it reads a key press: modifiers as "Ctrl+", "Alt+", "Shift+" and
    // the browser's name of the key ("PageDown", "N"). A browser keeps Ctrl+N and Ctrl+Q
    // for itself, so Alt+N and Alt+Q stand in for them; empty where the page has no key.
    std::string_view browserKey;
    // The controls' names (the desktop's object names, the page's element ids).
    std::array<std::string_view, 2> controls;
    // Acts only while no revolution runs or waits paused, so that a double press on a
    // presenter remote starts no nested run.
    bool startsARevolution = false;
};

namespace control_keys {

inline constexpr std::array Rows = {
    ControlKey{"F5", "F5", {"oneRevolutionButton"}, true},
    ControlKey{"Shift+F5", "Shift+F5", {"manyRevolutionsButton"}, true},
    ControlKey{"PgDown", "PageDown", {"pauseButton", "resumeButton"}},
    ControlKey{"Pause", "Pause", {"pauseButton", "resumeButton"}},
    ControlKey{"Ctrl+N", "Alt+N", {"newButton"}},
    ControlKey{"Ctrl+I", "Ctrl+I", {"invertButton"}},
    ControlKey{"F1", "F1", {"infoButton"}},
    ControlKey{"Ctrl+Q", "Alt+Q", {"endButton"}},
    ControlKey{"Ctrl+M", "Ctrl+M", {"measurementsBox"}},
    // The desktop saves the picture with Ctrl+S without a control; the page's button
    // downloads it.
    ControlKey{"", "Ctrl+S", {"savePictureButton"}},
};

// The desktop's key of the control named `name`, which presses it alone.
constexpr std::string_view KeyOf(std::string_view name) {
    for (const ControlKey& row : Rows)
        if (row.controls[0] == name && !row.key.empty())
            return row.key;
    return {};
}

} // namespace control_keys
