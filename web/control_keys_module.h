#pragma once

// The lesson's keys (lesson/control_keys.h) as the JavaScript module the page binds its
// keys from: `export const keys = [...]`, for each key the page has, its name as the page
// reads a key press, the ids of the controls it presses (the first shown) and whether it
// starts a revolution.

#include <string>

std::string ControlKeysModule();
