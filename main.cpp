// The program entry: the application with the program's fonts and theme, the main
// window, and the event loop until the window is closed.

#include "platform/application.h"
#include "platform/style_manager.h"
#include "window/simulation_window.h"

int main(int argc, char* argv[]) {
    Application application(argc, argv);
    application.Initialize();
    TrySetStyle(QStringLiteral("Aqua Light Slate"));
    SimulationWindow window;
    return application.Run(window);
}
