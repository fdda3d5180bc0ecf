#pragma once

// The window's fonts. "MS Sans Serif" is not found on Linux: Liberation Sans stands in
// for it, having the same widths as the sans serif the layout was drawn with (DejaVu
// Sans is too wide for the designed label boxes).

#include <QFont>

// Makes "MS Sans Serif" resolve to Liberation Sans; call once before any window exists.
void InstallFontSubstitutes();

// "MS Sans Serif" with a character height of 13 pixels, bold unless told otherwise.
QFont DesignFont(bool bold = true);
