/*
 * Turns the argument list into one CommandLine value that says whether to open the window, print a
 * text or write a table. ParseCommandLine parses first, then settles the language, and hands one
 * Texts object to the checks, so that mistakes too are worded in that language. A mistake is an
 * ordinary return value, built by UsageError through Printing; nothing reaches a stream until
 * PrintAndExit is given such a value. The option constants are shared by all steps: they are
 * registered with the parser, serve as keys for its queries and supply the lines of the help text.
 */
#include "command/command_line.h"

#include "lesson/date_entry.h"
#include "lesson/interface_language.h"
#include "platform/interface_language.h"
#include "platform/translations.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QRegularExpression>
#include <QTranslator>
#include <cstdio>

namespace {

// The command line speaks the language of the user interface. It is answered before any
// application object exists to install a translation in, so it asks the program's
// translation directly.
class Texts {
  public:
    // The source texts are German and double as lookup keys, so German needs no file. The result
    // of load is dropped on purpose: with nothing loaded, each lookup comes back empty and
    // operator() falls back to the German text.
    explicit Texts(const QString& language) {
        if (language != GermanLanguage)
            static_cast<void>(translator_.load(ProgramTranslationFile(language)));
    }

    QString operator()(const char* source) const {
        // The context "CommandLine" must equal the one in the QT_TRANSLATE_NOOP marks, or the
        // lookup finds nothing.
        const QString translated = translator_.translate("CommandLine", source);
        return translated.isEmpty() ? QString::fromUtf8(source) : translated;
    }

  private:
    QTranslator translator_;
};

// QT_TRANSLATE_NOOP only marks a text for extraction and leaves it German. These constants are
// built before the language is known, so HelpText looks the descriptions up later.
const QCommandLineOption
    HelpOption({QStringLiteral("h"), QStringLiteral("help")},
               QT_TRANSLATE_NOOP("CommandLine", "Zeigt diese Hilfe an und beendet das Programm."));
const QCommandLineOption VersionOption(
    {QStringLiteral("v"), QStringLiteral("version")},
    QT_TRANSLATE_NOOP("CommandLine", "Zeigt die Versionsnummer an und beendet das Programm."));
const QCommandLineOption LanguageOption(
    QStringLiteral("language"),
    QT_TRANSLATE_NOOP("CommandLine",
                      "Sprache der Oberfläche: de oder en; ohne diese Option die des Desktops."),
    QStringLiteral("de|en"));
// The last argument, the value name, is what makes the parser expect a value; options without one
// are plain switches. The dates in the text are fixed words, while OpeningOn tests with
// WithinLessonDates, so the two must be kept in step.
const QCommandLineOption DateOption(
    QStringLiteral("date"),
    QT_TRANSLATE_NOOP("CommandLine",
                      "Öffnet die Simulation an diesem Tag, von 2002-05-04 bis 2199-12-31."),
    QStringLiteral("YYYY-MM-DD"));
const QCommandLineOption EphemerisOption(
    QStringLiteral("ephemeris"),
    QT_TRANSLATE_NOOP("CommandLine",
                      "Schreibt die simulierten Messwerte als CSV-Tabelle, ohne Fenster."));
const QCommandLineOption MeasurementsOption(
    QStringLiteral("measurements"),
    QT_TRANSLATE_NOOP("CommandLine", "Schreibt Modell gegen Messdaten (Gillessen et al. 2017) "
                                     "als CSV-Tabelle, ohne Fenster."));
// The range is spelled out here but checked against MaxEphemerisRevolutions in Ephemeris; a new
// limit needs a new text and a new translation too.
const QCommandLineOption
    RevolutionsOption(QStringLiteral("revolutions"),
                      QT_TRANSLATE_NOOP("CommandLine", "Umläufe der Tabelle, 1 bis 100 (sonst 1)."),
                      QStringLiteral("N"));
const QCommandLineOption
    PrecessionOption(QStringLiteral("precession"),
                     QT_TRANSLATE_NOOP("CommandLine", "Tabelle mit Schwarzschild-Präzession."));
const QCommandLineOption OutputOption(
    QStringLiteral("output"),
    QT_TRANSLATE_NOOP("CommandLine",
                      "Schreibt die Tabelle in die Datei FILE statt auf die Standardausgabe."),
    QStringLiteral("FILE"));

// The order here is the order of the help text. An option left out would be unknown to the parser
// and absent from the help.
QList<QCommandLineOption> Options() {
    return {HelpOption,         VersionOption,     LanguageOption,   DateOption,  EphemerisOption,
            MeasurementsOption, RevolutionsOption, PrecessionOption, OutputOption};
}

// Joins all spellings of an option and its value name, as in "-h, --help" or "--date YYYY-MM-DD".
QString OptionNames(const QCommandLineOption& option) {
    QStringList names;
    for (const QString& name : option.names())
        names.push_back((name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name);
    QString text = names.join(QStringLiteral(", "));
    if (!option.valueName().isEmpty())
        text += QLatin1Char(' ') + option.valueName();
    return text;
}

// QCommandLineParser's own help text would need a Qt application for its wording in the
// user's language; this one needs none.
QString HelpText(const Texts& texts) {
    QString text = texts(QT_TRANSLATE_NOOP(
        "CommandLine",
        "Aufruf: orvani [Optionen]\n"
        "\n"
        "Orvani zeigt einen Stern auf seiner Kepler-Bahn um das Schwarze Loch im Zentrum der\n"
        "Milchstraße, wie er von der Erde aus am Himmel erscheint. Ohne Optionen öffnet sich\n"
        "das Programmfenster.\n"
        "\n"
        "Optionen:\n"));
    // The width -18 pads the names on the right so that the descriptions line up. The longest
    // entry, "--date YYYY-MM-DD", has 17 characters; one of more than 18 would push its
    // description out of the column. The bytes from toUtf8 live until the end of the whole
    // expression, long enough for the lookup.
    for (const QCommandLineOption& option : Options())
        text += QStringLiteral("  %1  %2\n")
                    .arg(OptionNames(option), -18)
                    .arg(texts(option.description().toUtf8().constData()));
    return text;
}

QString VersionText() {
    // ORVANI_VERSION has to be a string literal, since it is joined with its neighbours at compile
    // time.
    return QStringLiteral("Orvani " ORVANI_VERSION "\n");
}

// The text must arrive in its final wording, line break included, because PrintAndExit adds
// nothing to it.
CommandLine Printing(const QString& text, bool isError, int exitStatus) {
    CommandLine commandLine;
    commandLine.action = CommandLine::Action::PrintAndExit;
    commandLine.text = text;
    commandLine.textIsError = isError;
    commandLine.exitStatus = exitStatus;
    return commandLine;
}

// `problem` comes already translated and without a line break. The result is two lines: the
// problem after "orvani: ", then the pointer to --help.
CommandLine UsageError(const Texts& texts, const QString& problem) {
    return Printing(QStringLiteral("orvani: %1\n").arg(problem) +
                        texts(QT_TRANSLATE_NOOP("CommandLine", "Mehr dazu mit „orvani --help“.\n")),
                    true, UsageErrorStatus);
}

QString Quoted(const Texts& texts, const QString& text) {
    // The quotation marks are themselves a translatable text, so each language can bring its own.
    return texts(QT_TRANSLATE_NOOP("CommandLine", "„%1“")).arg(text);
}

// Names an unknown option as the user typed it: "--frobnicate", "-x".
QString AsTyped(const QString& name) {
    // The parser reports names without dashes, so the length decides how many to put back. Letters
    // after a single dash are read one by one: "-xy" yields x and y, and x is reported as "-x".
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

// QCommandLineParser words its other problems in English without an application object;
// they are named here in the user's language.
QString ParserProblem(const Texts& texts, const QString& errorText) {
    // These patterns depend on Qt's English wording. "Missing value after '--date'." captures
    // --date and becomes: Wert fehlt nach „--date“.
    static const QRegularExpression missingValue(QStringLiteral("^Missing value after '(.*)'"));
    static const QRegularExpression unexpectedValue(
        QStringLiteral("^Unexpected value after '(.*)'"));
    if (const auto match = missingValue.match(errorText); match.hasMatch())
        return texts(QT_TRANSLATE_NOOP("CommandLine", "Wert fehlt nach %1"))
            .arg(Quoted(texts, match.captured(1)));
    if (const auto match = unexpectedValue.match(errorText); match.hasMatch())
        return texts(QT_TRANSLATE_NOOP("CommandLine", "unerwarteter Wert nach %1"))
            .arg(Quoted(texts, match.captured(1)));
    // A message that fits neither pattern is passed on unchanged, so the user still learns the
    // reason.
    return errorText;
}

CommandLine ProblemOf(const Texts& texts, const QCommandLineParser& parser) {
    // Unknown options go first because the parser lists them by name; only the first is reported,
    // even if there are several.
    const QStringList unknown = parser.unknownOptionNames();
    if (!unknown.isEmpty())
        return UsageError(texts, texts(QT_TRANSLATE_NOOP("CommandLine", "unbekannte Option %1"))
                                     .arg(Quoted(texts, AsTyped(unknown.first()))));
    return UsageError(texts, ParserProblem(texts, parser.errorText()));
}

// One text for both places that reject these options, Measurements and ParseCommandLine.
QString MisplacedDetails(const Texts& texts) {
    return texts(QT_TRANSLATE_NOOP("CommandLine",
                                   "„--revolutions“ und „--precession“ gelten nur mit "
                                   "„--ephemeris“, „--output“ nur mit „--ephemeris“ oder "
                                   "„--measurements“"));
}

// The file named by --output, standard output without it; an empty name is a mistake.
CommandLine WithOutput(const Texts& texts, const QCommandLineParser& parser,
                       CommandLine commandLine) {
    commandLine.ephemerisOutput = parser.value(OutputOption);
    // The value is empty both without --output and after "--output=". Since an empty path means
    // standard output, only isSet can tell the mistake from the default.
    if (parser.isSet(OutputOption) && commandLine.ephemerisOutput.isEmpty())
        return UsageError(texts,
                          texts(QT_TRANSLATE_NOOP("CommandLine", "--output ohne Dateinamen")));
    return commandLine;
}

// Expects that ParseCommandLine has already turned away --date. The conflict with --ephemeris is
// tested before the details, so "--measurements --ephemeris --precession" is answered with the
// conflict.
CommandLine Measurements(const Texts& texts, const QCommandLineParser& parser) {
    if (parser.isSet(EphemerisOption))
        return UsageError(
            texts, texts(QT_TRANSLATE_NOOP("CommandLine", "„--measurements“ und „--ephemeris“ "
                                                          "schließen einander aus")));
    if (parser.isSet(RevolutionsOption) || parser.isSet(PrecessionOption))
        return UsageError(texts, MisplacedDetails(texts));
    CommandLine commandLine;
    commandLine.action = CommandLine::Action::WriteMeasurements;
    return WithOutput(texts, parser, commandLine);
}

CommandLine Ephemeris(const Texts& texts, const QCommandLineParser& parser) {
    CommandLine commandLine;
    commandLine.action = CommandLine::Action::WriteEphemeris;
    if (parser.isSet(RevolutionsOption)) {
        const QString text = parser.value(RevolutionsOption);
        bool isNumber = false;
        // toInt accepts the text only as a whole: "12a", an empty value and a number too large for
        // int all clear isNumber. The range test then rejects "0" and "-3". If the option is
        // repeated, value() gives the last one.
        const int revolutions = text.toInt(&isNumber);
        if (!isNumber || revolutions < 1 || revolutions > MaxEphemerisRevolutions)
            return UsageError(
                texts, texts(QT_TRANSLATE_NOOP("CommandLine", "ungültige Zahl der Umläufe %1, "
                                                              "erlaubt sind 1 bis %2"))
                           .arg(Quoted(texts, text))
                           .arg(MaxEphemerisRevolutions));
        // Without --revolutions the default of EphemerisRequest stays in place.
        commandLine.ephemeris.revolutions = revolutions;
    }
    commandLine.ephemeris.precession = parser.isSet(PrecessionOption);
    return WithOutput(texts, parser, commandLine);
}

// The window's start on the day --date names; a date that is not one of the lesson's
// days, or not written as 2018-05-19, is a mistake.
CommandLine OpeningOn(const Texts& texts, const QCommandLineParser& parser) {
    CommandLine commandLine;
    if (!parser.isSet(DateOption))
        return commandLine;
    const QString text = parser.value(DateOption);
    const std::optional<CivilDate> date = ReadInternationalDate(text.toStdString());
    // The order matters: *date may only be read once the optional is known to hold a value.
    if (!date || !WithinLessonDates(*date))
        return UsageError(texts,
                          texts(QT_TRANSLATE_NOOP("CommandLine", "ungültiges Datum %1 für --date: "
                                                                 "JJJJ-MM-TT von 2002-05-04 bis "
                                                                 "2199-12-31"))
                              .arg(Quoted(texts, text)));
    commandLine.openingDate = date;
    return commandLine;
}

bool AnyEphemerisDetail(const QCommandLineParser& parser) {
    return parser.isSet(RevolutionsOption) || parser.isSet(PrecessionOption) ||
           parser.isSet(OutputOption);
}

// The desktop's preferred languages, by the program's one rule.
QString DesktopLanguage() {
    const QStringList preferences = DesktopLanguagePreferences();
    std::vector<std::string> tags;
    for (const QString& tag : preferences)
        tags.push_back(tag.toStdString());
    // The views point into the strings of `tags`, so they are made only after the last push_back;
    // growing the vector moves the strings and would leave earlier views dangling.
    const std::vector<std::string_view> views(tags.begin(), tags.end());
    return QString::fromLatin1(CodeOf(LanguageForPreferences(views)).data());
}

// The language asked for, if it is one the program speaks; otherwise the one the user
// chose last in the window, otherwise the desktop's.
QString ChosenLanguage(const QCommandLineParser& parser) {
    const QString asked = parser.value(LanguageOption);
    // A rejected language is not reported here. The fallback supplies a language in which
    // ParseCommandLine can word that very mistake.
    if (IsInterfaceLanguage(asked))
        return asked;
    const QString remembered = RememberedLanguage();
    return remembered.isEmpty() ? DesktopLanguage() : remembered;
}

} // namespace

CommandLine ParseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsCompactedShortOptions);
    parser.addOptions(Options());
    // parse() only records what it finds, whereas process() would print and exit by itself. The
    // language is chosen before the result is looked at, because options recognised so far can be
    // read even after a failure: "--language en --frobnicate" gets its complaint in English if the
    // translation loads.
    const bool parsed = parser.parse(arguments);
    const QString language = ChosenLanguage(parser);
    const Texts texts(language);
    if (!parsed)
        return ProblemOf(texts, parser);
    if (parser.isSet(LanguageOption) && !IsInterfaceLanguage(parser.value(LanguageOption)))
        return UsageError(
            texts, texts(QT_TRANSLATE_NOOP("CommandLine",
                                           "unbekannte Sprache %1 für --language: de oder en"))
                       .arg(Quoted(texts, parser.value(LanguageOption))));
    if (!parser.positionalArguments().isEmpty())
        return UsageError(texts, texts(QT_TRANSLATE_NOOP("CommandLine", "unerwartetes Argument %1"))
                                     .arg(Quoted(texts, parser.positionalArguments().first())));
    // Help, then version, win over the conflicts tested below: "--help --date x" prints the help.
    // Parser errors, a bad language and stray arguments have been answered before this point.
    if (parser.isSet(HelpOption))
        return Printing(HelpText(texts), false, 0);
    if (parser.isSet(VersionOption))
        return Printing(VersionText(), false, 0);
    if (parser.isSet(DateOption) &&
        (parser.isSet(EphemerisOption) || parser.isSet(MeasurementsOption)))
        return UsageError(
            texts, texts(QT_TRANSLATE_NOOP("CommandLine", "„--date“ gilt nur für das Fenster")));
    if (parser.isSet(MeasurementsOption)) {
        CommandLine commandLine = Measurements(texts, parser);
        // Set on the way out because Measurements knows only the Texts object, not the language
        // code.
        commandLine.language = language;
        return commandLine;
    }
    // --measurements has returned by now, so a detail option without --ephemeris belongs to no
    // table.
    if (!parser.isSet(EphemerisOption) && AnyEphemerisDetail(parser))
        return UsageError(texts, MisplacedDetails(texts));
    CommandLine commandLine =
        parser.isSet(EphemerisOption) ? Ephemeris(texts, parser) : OpeningOn(texts, parser);
    commandLine.language = language;
    return commandLine;
}

bool DisplayConfigured() {
    // Unset and empty variables count alike, so "DISPLAY=" is no display.
    return !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

CommandLine NoDisplayMessage(const QString& language) {
    // Called with a language code instead of a parser, so it loads its own translation.
    const Texts texts(language);
    CommandLine commandLine =
        Printing(QStringLiteral("orvani: %1\n")
                     .arg(texts(QT_TRANSLATE_NOOP(
                         "CommandLine", "keine Anzeige für das Fenster (weder DISPLAY noch "
                                        "WAYLAND_DISPLAY ist gesetzt); ohne Fenster arbeiten "
                                        "„orvani --help“, „orvani --ephemeris“ und "
                                        "„orvani --measurements“."))),
                 true, NoDisplayStatus);
    commandLine.language = language;
    return commandLine;
}

int PrintAndExit(const CommandLine& commandLine) {
    // Converted to the locale's encoding and written by length.
    const QByteArray text = commandLine.text.toLocal8Bit();
    std::FILE* stream = commandLine.textIsError ? stderr : stdout;
    std::fwrite(text.constData(), 1, static_cast<size_t>(text.size()), stream);
    std::fflush(stream);
    // Ending the program is left to the caller; this only hands back the status after the text has
    // been flushed.
    return commandLine.exitStatus;
}
