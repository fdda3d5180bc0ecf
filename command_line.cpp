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

QList<QCommandLineOption> Options() {
    return {HelpOption, VersionOption};
}

QString OptionNames(const QCommandLineOption& option) {
    QStringList names;
    for (const QString& name : option.names())
        names.push_back((name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name);
    return names.join(QStringLiteral(", "));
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

CommandLine UsageError(const QString& problem) {
    return Printing(QStringLiteral("orvani: %1\nMehr dazu mit „orvani --help“.\n").arg(problem),
                    true, UsageErrorStatus);
}

QString Quoted(const QString& text) {
    return QStringLiteral("„%1“").arg(text);
}

// Names an unknown option as the user typed it: "--frobnicate", "-x".
QString AsTyped(const QString& name) {
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

CommandLine ProblemOf(const QCommandLineParser& parser) {
    const QStringList unknown = parser.unknownOptionNames();
    if (!unknown.isEmpty())
        return UsageError(
            QStringLiteral("unbekannte Option %1").arg(Quoted(AsTyped(unknown.first()))));
    return UsageError(parser.errorText());
}

} // namespace

CommandLine ParseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsCompactedShortOptions);
    parser.addOptions(Options());
    if (!parser.parse(arguments))
        return ProblemOf(parser);
    if (!parser.positionalArguments().isEmpty())
        return UsageError(QStringLiteral("unerwartetes Argument %1")
                              .arg(Quoted(parser.positionalArguments().first())));
    if (parser.isSet(HelpOption))
        return Printing(HelpText(), false, 0);
    if (parser.isSet(VersionOption))
        return Printing(VersionText(), false, 0);
    return {};
}

int PrintAndExit(const CommandLine& commandLine) {
    const QByteArray text = commandLine.text.toLocal8Bit();
    std::FILE* stream = commandLine.textIsError ? stderr : stdout;
    std::fwrite(text.constData(), 1, static_cast<size_t>(text.size()), stream);
    std::fflush(stream);
    return commandLine.exitStatus;
}
