#!/usr/bin/python3
"""Prints the accessible objects of one running program, one line each:

    role <TAB> path <TAB> description <TAB> text <TAB> value <TAB> states

path holds the names from the top-level window down to the object, joined by "/";
text is an edit field's text, value a scroll bar's position (empty when the object
has none); states lists "showing", "enabled", "checked" and "focused" where they hold.
Usage: read_accessible_tree.py PID. Exit status 1 while the program has not
registered on the accessibility bus.
"""

import sys

import pyatspi

# A calendar's day grid: hundreds of cells and nothing the tests read.
NOT_ENTERED = {pyatspi.ROLE_TABLE}
STATES = (("showing", pyatspi.STATE_SHOWING), ("enabled", pyatspi.STATE_ENABLED),
          ("checked", pyatspi.STATE_CHECKED), ("focused", pyatspi.STATE_FOCUSED))


def clean(text):
    return (text or "").replace("\t", " ").replace("\n", " ")


def text_of(accessible):
    try:
        return accessible.queryText().getText(0, -1)
    except Exception:  # the object offers no text interface
        return ""


def value_of(accessible):
    try:
        return repr(accessible.queryValue().currentValue)
    except Exception:  # the object offers no value interface
        return ""


def states_of(accessible):
    state_set = accessible.getState()
    return ",".join(name for name, state in STATES if state_set.contains(state))


def print_tree(accessible, parent_path):
    path = parent_path + [clean(accessible.name)]
    print("\t".join([accessible.getRoleName(), "/".join(path), clean(accessible.description),
                     clean(text_of(accessible)), value_of(accessible), states_of(accessible)]))
    if accessible.getRole() in NOT_ENTERED:
        return
    for child in accessible:
        if child is not None:
            print_tree(child, path)


def main():
    pid = int(sys.argv[1])
    for application in pyatspi.Registry.getDesktop(0):
        if application is not None and application.get_process_id() == pid:
            for window in application:
                print_tree(window, [])
            return 0
    return 1


if __name__ == "__main__":
    sys.exit(main())
