// The program entry: the command line first (answered without a window where it asks
// for no window, and with a message where there is no display for one), then the
// application with the program's fonts, translations and theme, the main window, and
// the event loop until the window is closed.

#include "command/command_line.h"
#include "command/ephemeris_command.h"
#include "command/measurements_command.h"
#include "platform/application_setup.h"
#include "platform/style_manager.h"
#include "platform/translations.h"
#include "window/layout_places.h"
#include "window/simulation_window.h"

#include <QApplication>
#include <QCoreApplication>

namespace {

QStringList ArgumentsOf(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.push_back(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

// The tables need no display: a core application only, for the messages' language.
int WriteTableWithoutWindow(int argc, char* argv[], const CommandLine& commandLine) {
    QCoreApplication application(argc, argv);
    InstallProgramTranslations(commandLine.language);
    if (commandLine.action == CommandLine::Action::WriteMeasurements)
        return WriteMeasurementComparison(commandLine.ephemerisOutput, commandLine.language);
    return WriteEphemeris(commandLine.ephemeris, commandLine.ephemerisOutput);
}

} // namespace

int main(int argc, char* argv[]) {
    const CommandLine commandLine = ParseCommandLine(ArgumentsOf(argc, argv));
    if (commandLine.action == CommandLine::Action::PrintAndExit)
        return PrintAndExit(commandLine);
    if (commandLine.action == CommandLine::Action::WriteEphemeris ||
        commandLine.action == CommandLine::Action::WriteMeasurements)
        return WriteTableWithoutWindow(argc, argv, commandLine);
    if (!DisplayConfigured())
        return PrintAndExit(NoDisplayMessage(commandLine.language));
    PrepareApplication(places::WholeWindow);
    QApplication application(argc, argv);
    SetUpApplication(commandLine.language);
    ApplyTheme();
    SimulationWindow window(commandLine.language, SimulationWindow::Assembly::TitlePageFirst);
    if (commandLine.openingDate)
        window.OpenOn(*commandLine.openingDate);
    window.ShowMaximised();
    return QApplication::exec();
}
