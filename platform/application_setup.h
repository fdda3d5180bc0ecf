#pragma once

// What the program sets up around Qt's application object: before it exists, the
// whole-number scale and the heap for the large buffers; after, the translations and
// the names a desktop finds the program's windows by.

#include <QSize>
#include <QString>

// Before the QApplication exists. `designedSize`, the whole window as designed, decides
// the scale on a scaled screen (see screen_scale.h); without it the scale is Qt's,
// rounded to a whole number.
void PrepareApplication(QSize designedSize = {});

// After the QApplication exists and before any window: Qt's own texts and the program's
// in `language`, and the application's name and desktop entry.
void SetUpApplication(const QString& language = QStringLiteral("de"));

// Rounds the scale factor a desktop sets (125 %, 150 %, ...) to a whole number, so that
// one-pixel lines, the pictures and the lettering stay crisp: 125 % draws as 100 %, 200 %
// draws every pixel as a 2 x 2 block. QT_SCALE_FACTOR, a user's explicit choice, stays
// as given. Takes effect only before the application object exists.
void UseWholeNumberScaleFactors();
