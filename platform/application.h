#pragma once

// The application object: Qt's application with the program's fonts, and the event
// loop that runs until the main window is closed.

#include <QApplication>

class MainWindow;

class Application {
  public:
    Application(int& argc, char** argv);

    // Font substitutes and application-wide settings; before any window exists.
    void Initialize();

    // Shows the main window maximised and dispatches events until it is closed.
    int Run(MainWindow& mainWindow);

  private:
    QApplication application_;
};
