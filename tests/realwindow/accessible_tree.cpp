/*
 * Runs an outside reader script for a process id and turns its printed lines, one object each with
 * tab-separated fields, into a list that can be searched. Read passes the output of ReaderOutput
 * line by line through Parsed and keeps the order of the lines. If the reader prints nothing, the
 * tree is simply empty.
 */
#include "accessible_tree.h"

#include <cstdio>
#include <memory>
#include <sstream>

namespace {

std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields;
    std::istringstream stream(line);
    std::string field;
    while (std::getline(stream, field, '\t'))
        fields.push_back(field);
    // getline yields no field after a trailing tab, so a line with no states gives five; padding
    // to six keeps Parsed's indexing in range.
    fields.resize(6);
    return fields;
}

bool HasState(const std::string& states, const std::string& state) {
    // The added commas make only whole words match: "focused" is not found in "unfocused,showing".
    return ("," + states + ",").find("," + state + ",") != std::string::npos;
}

AccessibleObject Parsed(const std::string& line) {
    const std::vector<std::string> fields = Fields(line);
    AccessibleObject object;
    object.role = fields[0];
    object.path = fields[1];
    object.description = fields[2];
    object.text = fields[3];
    // An empty field leaves the value unset, which differs from a position of 0.
    if (!fields[4].empty())
        object.value = std::stod(fields[4]);
    object.showing = HasState(fields[5], "showing");
    object.enabled = HasState(fields[5], "enabled");
    object.checked = HasState(fields[5], "checked");
    object.focused = HasState(fields[5], "focused");
    return object;
}

std::string ReaderOutput(pid_t pid) {
    // pyatspi is a package of the system's Python; a bound on the time, should the
    // program stop answering on the bus.
    const std::string command = "timeout 60 " ORVANI_SYSTEM_PYTHON " " ORVANI_ACCESSIBLE_TREE_READER
                                " " +
                                std::to_string(pid);
    const std::unique_ptr<FILE, decltype(&pclose)> pipe(popen(command.c_str(), "r"), &pclose);
    if (!pipe)
        return {};
    std::string output;
    char buffer[4096];
    size_t read = 0;
    while ((read = fread(buffer, 1, sizeof buffer, pipe.get())) > 0)
        output.append(buffer, read);
    return output;
}

} // namespace

AccessibleTree AccessibleTree::Read(pid_t pid) {
    AccessibleTree tree;
    std::istringstream lines(ReaderOutput(pid));
    std::string line;
    while (std::getline(lines, line))
        if (!line.empty())
            tree.objects_.push_back(Parsed(line));
    return tree;
}

// The pointer refers into this tree, so the tree must outlive it; among duplicates the first one
// read wins.
const AccessibleObject* AccessibleTree::Find(std::string_view role, std::string_view path) const {
    for (const AccessibleObject& object : objects_)
        if (object.role == role && object.path == path)
            return &object;
    return nullptr;
}

const AccessibleObject* AccessibleTree::Focused() const {
    for (const AccessibleObject& object : objects_)
        if (object.focused)
            return &object;
    return nullptr;
}
