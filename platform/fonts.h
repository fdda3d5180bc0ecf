#pragma once

// The window's font: Liberation Sans, which has the widths the layout's label boxes
// were measured for (DejaVu Sans is too wide for them).

#include <QFont>

// Liberation Sans with a character height of 13 pixels, bold unless told otherwise.
QFont DesignFont(bool bold = true);
