/*
 * Reads the arguments into one CommandLine value, with all wording fixed in German.
 * ParseCommandLine lets the parser sort the arguments, then answers in a set order: parser errors,
 * stray arguments, help, version, the table, and misplaced table options. Mistakes are returned as
 * values from UsageError, and PrintAndExit later writes them out. The option constants link the
 * steps, since the same objects are registered, queried and listed in the help.
 */
#include "command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <cstdio>

namespace {

const QCommandLineOption
    HelpOption({QStringLiteral("h"), QStringLiteral("help")},
               QStringLiteral("Zeigt diese Hilfe an und beendet das Programm."));
const QCommandLineOption
    VersionOption({QStringLiteral("v"), QStringLiteral("version")},
                  QStringLiteral("Zeigt die Versionsnummer an und beendet das Programm."));

const QCommandLineOption EphemerisOption(
    QStringLiteral("ephemeris"),
    QStringLiteral("Schreibt die simulierten Messwerte als CSV-Tabelle, ohne Fenster."));
// The value name "N" makes the parser demand a value. The range in the text must be kept in step
// with MaxEphemerisRevolutions, which Ephemeris checks against.
const QCommandLineOption
    RevolutionsOption(QStringLiteral("revolutions"),
                      QStringLiteral("Umläufe der Tabelle, 1 bis 100 (sonst 1)."),
                      QStringLiteral("N"));
const QCommandLineOption PrecessionOption(QStringLiteral("precession"),
                                          QStringLiteral("Tabelle mit Schwarzschild-Präzession."));
const QCommandLineOption
    OutputOption(QStringLiteral("output"),
                 QStringLiteral("Tabelle in DATEI statt auf die Standardausgabe."),
                 QStringLiteral("DATEI"));

// Read by the parser setup, the help text and OptionMissingItsValue, so a new option has to be
// added here to be known to them.
QList<QCommandLineOption> Options() {
    return {HelpOption,        VersionOption,    EphemerisOption,
            RevolutionsOption, PrecessionOption, OutputOption};
}

QString OptionNames(const QCommandLineOption& option) {
    QStringList names;
    for (const QString& name : option.names())
        names.push_back((name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name);
    // A switch has no value name and gets no suffix: "--precession", but "--revolutions N".
    const QString value = option.valueName().isEmpty() ? QString() : u' ' + option.valueName();
    return names.join(QStringLiteral(", ")) + value;
}

// QCommandLineParser's own help text would need a Qt application for its German
// wording; this one needs none.
QString HelpText() {
    QString text = QStringLiteral(
        "Aufruf: orvani [Optionen]\n"
        "\n"
        "Orvani zeigt einen Stern auf seiner Kepler-Bahn um das Schwarze Loch im Zentrum der\n"
        "Milchstraße, wie er von der Erde aus am Himmel erscheint. Ohne Optionen öffnet sich\n"
        "das Programmfenster.\n"
        "\n"
        "Optionen:\n");
    // Padding to 15 characters aligns the descriptions; "--revolutions N" fills exactly 15, so a
    // longer entry needs a larger width.
    for (const QCommandLineOption& option : Options())
        text +=
            QStringLiteral("  %1  %2\n").arg(OptionNames(option), -15).arg(option.description());
    return text;
}

QString VersionText() {
    return QStringLiteral("Orvani " ORVANI_VERSION "\n");
}

CommandLine Printing(const QString& text, bool isError, int exitStatus) {
    CommandLine commandLine;
    commandLine.action = CommandLine::Action::PrintAndExit;
    commandLine.text = text;
    commandLine.textIsError = isError;
    commandLine.exitStatus = exitStatus;
    return commandLine;
}

// `problem` carries no line break; the text adds its own and a second line that points to --help.
CommandLine UsageError(const QString& problem) {
    return Printing(QStringLiteral("orvani: %1\nMehr dazu mit „orvani --help“.\n").arg(problem),
                    true, UsageErrorStatus);
}

QString Quoted(const QString& text) {
    return QStringLiteral("„%1“").arg(text);
}

// Names an unknown option as the user typed it: "--frobnicate", "-x".
QString AsTyped(const QString& name) {
    // The parser drops the dashes; one-letter names get one back, longer names two.
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

// An option that takes a value but ends the command line; QCommandLineParser would say
// so in English.
QString OptionMissingItsValue(const QStringList& arguments) {
    // Compares the last argument with each spelling of the options that take a value. "orvani
    // --ephemeris --revolutions" returns "--revolutions"; an empty result means another cause. The
    // list must not be empty, as last() needs an element.
    for (const QCommandLineOption& option : Options())
        for (const QString& name : option.names())
            if (!option.valueName().isEmpty() && arguments.last() == AsTyped(name))
                return arguments.last();
    return {};
}

// Called only after a failed parse. Unknown options are named first, then a missing value;
// whatever remains, such as a value given to a switch, keeps the parser's own text.
CommandLine ProblemOf(const QCommandLineParser& parser, const QStringList& arguments) {
    const QStringList unknown = parser.unknownOptionNames();
    if (!unknown.isEmpty())
        return UsageError(
            QStringLiteral("unbekannte Option %1").arg(Quoted(AsTyped(unknown.first()))));
    if (const QString option = OptionMissingItsValue(arguments); !option.isEmpty())
        return UsageError(QStringLiteral("nach %1 fehlt der Wert").arg(Quoted(option)));
    return UsageError(parser.errorText());
}

CommandLine Ephemeris(const QCommandLineParser& parser) {
    CommandLine commandLine;
    commandLine.action = CommandLine::Action::WriteEphemeris;
    if (parser.isSet(RevolutionsOption)) {
        const QString text = parser.value(RevolutionsOption);
        bool isNumber = false;
        const int revolutions = text.toInt(&isNumber);
        // isNumber is false for "abc", "2x" and numbers beyond int, so the range is tested only on
        // a real number.
        if (!isNumber || revolutions < 1 || revolutions > MaxEphemerisRevolutions)
            return UsageError(QStringLiteral("ungültige Zahl der Umläufe %1, erlaubt sind 1 bis %2")
                                  .arg(Quoted(text))
                                  .arg(MaxEphemerisRevolutions));
        commandLine.ephemeris.revolutions = revolutions;
    }
    commandLine.ephemeris.precession = parser.isSet(PrecessionOption);
    commandLine.ephemerisOutput = parser.value(OutputOption);
    // "--output=" leaves an empty name, which would otherwise look the same as no --output at all.
    if (parser.isSet(OutputOption) && commandLine.ephemerisOutput.isEmpty())
        return UsageError(QStringLiteral("nach „--output“ fehlt der Dateiname"));
    return commandLine;
}

bool AnyEphemerisDetail(const QCommandLineParser& parser) {
    return parser.isSet(RevolutionsOption) || parser.isSet(PrecessionOption) ||
           parser.isSet(OutputOption);
}

} // namespace

CommandLine ParseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsCompactedShortOptions);
    parser.addOptions(Options());
    // parse() reports failure instead of ending the program, which leaves the answer to ProblemOf.
    if (!parser.parse(arguments))
        return ProblemOf(parser, arguments);
    if (!parser.positionalArguments().isEmpty())
        return UsageError(QStringLiteral("unerwartetes Argument %1")
                              .arg(Quoted(parser.positionalArguments().first())));
    // Help and version come before the table options, so "--help --precession" shows the help
    // instead of a complaint.
    if (parser.isSet(HelpOption))
        return Printing(HelpText(), false, 0);
    if (parser.isSet(VersionOption))
        return Printing(VersionText(), false, 0);
    if (parser.isSet(EphemerisOption))
        return Ephemeris(parser);
    // Reached only without --ephemeris, so any of its details is misplaced.
    if (AnyEphemerisDetail(parser))
        return UsageError(QStringLiteral(
            "„--revolutions“, „--precession“ und „--output“ gelten nur mit „--ephemeris“"));
    // No option was given that changes the start, so the defaults of CommandLine are the answer.
    return {};
}

int PrintAndExit(const CommandLine& commandLine) {
    const QByteArray text = commandLine.text.toLocal8Bit();
    std::FILE* stream = commandLine.textIsError ? stderr : stdout;
    std::fwrite(text.constData(), 1, static_cast<size_t>(text.size()), stream);
    // Flushed here so that the text is handed on before the caller acts on the status.
    std::fflush(stream);
    return commandLine.exitStatus;
}
