#pragma once

// The lesson's table of controls (lesson/controls.h) as the JavaScript module the page
// makes its controls from, written by the site's build:
//   export const commands = {"None": 0, ...};   each LessonCommand's name and number
//   export const languages = ["de", "en"];        each InterfaceLanguage's code by number
//   export const lessonExtent = {"width": ..., "height": ...};
//   export const controls = [...];                every row the page shows, in table order
// A row holds its name, its index in the table ("row", as the engine reports it), kind,
// parent (where it has one), place (x and y, width and height, as its shape gives them),
// the German texts it has (caption, accessibleName where given, description, tooltip),
// command by number, the value a choice sends, the browser's keys (where it has any),
// startsARevolution (where true) and its start state (shown, enabled, value). The arrays
// and objects are JSON, one row a line.

#include <string>
#include <string_view>

std::string ControlsModule();

// `text` as a JSON string, in quotes, with quotes, backslashes and control characters
// escaped; other UTF-8 passes as it is.
std::string JsonString(std::string_view text);
