#pragma once

// What a running program tells assistive technology: its accessible objects as a
// screen reader finds them on the accessibility bus, read by read_accessible_tree.py.

#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

struct AccessibleObject {
    std::string role;
    // The names from the top-level window down to this object, joined by '/':
    // "Orvani/Datum/Tag".
    std::string path;
    std::string description;
    std::string text;            // an edit field's text
    std::optional<double> value; // a scroll bar's position
    bool showing = false;        // on the screen: itself and all its parents shown
    bool enabled = false;
    bool checked = false;
    bool focused = false; // has the keyboard focus
};

class AccessibleTree {
  public:
    // The objects of the program with process id `pid`; empty while it has not
    // registered on the accessibility bus.
    static AccessibleTree Read(pid_t pid);

    bool Empty() const { return objects_.empty(); }
    // The object with this role at this path; null when there is none.
    const AccessibleObject* Find(std::string_view role, std::string_view path) const;
    const std::vector<AccessibleObject>& Objects() const { return objects_; }

    // The object with the keyboard focus; null when none has it.
    const AccessibleObject* Focused() const;

  private:
    std::vector<AccessibleObject> objects_;
};
