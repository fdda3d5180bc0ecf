#include "platform/application.h"

#include "platform/fonts.h"
#include "platform/main_window.h"

Application::Application(int& argc, char** argv) : application_(argc, argv) {}

void Application::Initialize() {
    InstallFontSubstitutes();
    QApplication::setApplicationName(QStringLiteral("Orvani"));
    QApplication::setQuitOnLastWindowClosed(true);
}

int Application::Run(MainWindow& mainWindow) {
    mainWindow.ShowMaximised();
    return QApplication::exec();
}
