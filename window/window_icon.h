#pragma once

// The window's icon: the installed application icon (packaging/orvani.png), 32 × 32
// pixels in 16 colours, a white orbit with its star on black, built into the program so
// the title bar, the task bar and the menu show one and the same picture.

#include <QIcon>
#include <QImage>

QImage ProgramIconImage();
QIcon ProgramIcon();
