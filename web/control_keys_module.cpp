#include "web/control_keys_module.h"

#include "lesson/control_keys.h"

#include <string>

namespace {

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

std::string KeyObject(const ControlKey& row) {
    std::string buttons;
    for (const std::string_view name : row.controls)
        if (!name.empty())
            buttons += (buttons.empty() ? "" : ", ") + Quoted(name);
    return "{\"key\": " + Quoted(row.browserKey) + ", \"buttons\": [" + buttons +
           "], \"startsARun\": " + (row.startsARevolution ? "true" : "false") + "}";
}

} // namespace

std::string ControlKeysModule() {
    std::string module = "// Written by the engine's build from the lesson's keys; do not edit.\n"
                         "export const keys = [\n";
    for (const ControlKey& row : control_keys::Rows)
        if (!row.browserKey.empty())
            module += " " + KeyObject(row) + ",\n";
    return module + "];\n";
}
