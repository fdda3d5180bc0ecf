#pragma once

// Real pointer input on the X screen, through xdotool.

#include <QPoint>

// Moves the pointer to `at` (screen coordinates) and clicks the left button once.
void ClickAt(QPoint at);
// The same with the right button, which asks for a context menu.
void RightClickAt(QPoint at);

void MovePointerTo(QPoint at);

// Parks the pointer in the free backdrop below the panels, so no control under it is
// drawn highlighted.
void MovePointerAway();
