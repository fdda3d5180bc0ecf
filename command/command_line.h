#pragma once

// The program's command line: what the user asked for before any window exists. Parsed
// without a Qt application object, so --help, --version and mistakes are answered
// without a display.

#include "simulation/calendar_arithmetic.h"
#include "simulation/ephemeris.h"

#include <QString>
#include <QStringList>
#include <optional>

struct CommandLine {
    enum class Action {
        OpenWindow,        // the usual start: the main window until it is closed
        PrintAndExit,      // print `text` and end with `exitStatus`, no window
        WriteEphemeris,    // write the table of simulated observations, no window
        WriteMeasurements, // write the table of model against measurements, no window
    };
    Action action = Action::OpenWindow;

    // The language of the user interface and of Qt's own texts.
    QString language = QStringLiteral("de");

    // For OpenWindow: the day the simulation opens on, as after a jump to it; none for
    // the title page and the lesson's start.
    std::optional<CivilDate> openingDate;

    // For PrintAndExit: the text, where it goes, and the program's exit status.
    QString text;
    bool textIsError = false; // standard error instead of standard output
    int exitStatus = 0;

    // For WriteEphemeris: which revolutions.
    EphemerisRequest ephemeris;
    // For WriteEphemeris and WriteMeasurements: the file (standard output if empty).
    QString ephemerisOutput;
};

// Exit status for a command line the program does not understand.
inline constexpr int UsageErrorStatus = 2;

// Exit status for a window start where no display is set up.
inline constexpr int NoDisplayStatus = 1;

// `arguments` as main receives them, the program's name first.
CommandLine ParseCommandLine(const QStringList& arguments);

// Whether the window has a display to go to: DISPLAY or WAYLAND_DISPLAY names one, or
// QT_QPA_PLATFORM chooses a platform explicitly. Asked before Qt's GUI application is
// created, which would abort the program without one.
bool DisplayConfigured();

// The answer to a window start without a display, in `language`: one line on standard
// error that says so and names what works without a window; NoDisplayStatus.
CommandLine NoDisplayMessage(const QString& language);

// Prints the text of a PrintAndExit command line where it belongs; the exit status.
int PrintAndExit(const CommandLine& commandLine);
