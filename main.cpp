// The program entry: the command line first (answered without a window where it asks
// for no window), then the application with the program's fonts, translations and
// theme, the main window, and the event loop until the window is closed.

#include "command/ephemeris_command.h"
#include "command_line.h"
#include "platform/application.h"
#include "platform/style_manager.h"
#include "window/simulation_window.h"

namespace {

QStringList ArgumentsOf(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.push_back(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

} // namespace

int main(int argc, char* argv[]) {
    const CommandLine commandLine = ParseCommandLine(ArgumentsOf(argc, argv));
    if (commandLine.action == CommandLine::Action::PrintAndExit)
        return PrintAndExit(commandLine);
    if (commandLine.action == CommandLine::Action::WriteEphemeris)
        return WriteEphemeris(commandLine.ephemeris, commandLine.ephemerisOutput);
    Application application(argc, argv);
    application.Initialize(commandLine.language);
    TrySetStyle(QStringLiteral("Aqua Light Slate"));
    SimulationWindow window;
    return application.Run(window);
}
