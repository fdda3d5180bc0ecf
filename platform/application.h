#pragma once

// The application object: Qt's application with the program's fonts and translations,
// drawn at a whole-number scale on scaled screens, and the event loop that runs until
// the main window is closed.

#include <QApplication>
#include <QSize>
#include <QString>
#include <memory>

class MainWindow;

class Application {
  public:
    // `designedSize`, the whole window as designed, decides the scale on a scaled
    // screen (see screen_scale.h); without it the scale is Qt's, rounded.
    Application(int& argc, char** argv, QSize designedSize = {});

    // Qt's own texts in `language` and application-wide settings;
    // before any window exists.
    void Initialize(const QString& language = QStringLiteral("de"));

    // Shows the main window maximised and dispatches events until it is closed.
    int Run(MainWindow& mainWindow);

  private:
    std::unique_ptr<QApplication> application_;
};

// Rounds the scale factor a desktop sets (125 %, 150 %, ...) to a whole number, so that
// one-pixel lines, the pictures and the lettering stay crisp: 125 % draws as 100 %, 200 %
// draws every pixel as a 2 x 2 block. QT_SCALE_FACTOR, a user's explicit choice, stays
// as given. Takes effect only before the application object exists.
void UseWholeNumberScaleFactors();
