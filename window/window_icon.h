#pragma once

// The window's icon: 32 × 32 pixels in 16 colours, white lettering on black.

#include <QIcon>
#include <QImage>

QImage ProgramIconImage();
QIcon ProgramIcon();
