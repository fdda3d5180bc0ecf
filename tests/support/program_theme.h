#pragma once

// The window tests run with the program's theme, as the program does.

#include "platform/style_manager.h"

inline void UseProgramTheme() {
    if (!ThemeActive())
        ApplyTheme();
}
