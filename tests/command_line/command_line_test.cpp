// The program's command line, answered without a window: the built program runs with
// neither DISPLAY nor WAYLAND_DISPLAY nor QT_QPA_PLATFORM set, where opening a window
// would abort it. Help and version go to standard output with exit status 0; an option
// or argument it does not know is named on standard error, with exit status 2.

#include <QCoreApplication>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

// Each table row becomes one test: the row's arguments and desktop language go to
// RunWithoutDisplay, which starts a fresh process, waits for its end and hands back exit status
// and decoded output for comparison with the row. The expected texts are fragments searched for in
// the streams, so an empty one demands nothing by itself. The expected exit status also decides
// which stream must stay empty. Rows that leave out the last two members run on a German desktop.
struct Case {
    const char* name;
    QStringList arguments;
    int exitStatus;
    QString expectedOutput; // contained in standard output
    QString expectedError;  // contained in standard error
    // The desktop's language settings: LANGUAGE and LANG (German unless given).
    QString desktopLanguage = QStringLiteral("de");
    QString desktopLocale = QStringLiteral("de_DE.UTF-8");
};

struct Result {
    bool finished = false;
    int exitStatus = -1;
    QString output;
    QString error;
};

Result RunWithoutDisplay(const Case& c) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // LC_ALL and LC_MESSAGES take precedence over LANG, so a value inherited from the tester's
    // shell would override the language a row sets.
    for (const char* name :
         {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LC_ALL", "LC_MESSAGES"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("LANGUAGE"), c.desktopLanguage);
    environment.insert(QStringLiteral("LANG"), c.desktopLocale);
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(ORVANI_PROGRAM), c.arguments);
    Result result;
    // Also false when the program could not be started at all, so callers must check `finished`
    // before they trust the exit status.
    result.finished = program.waitForFinished(30000);
    if (!result.finished) {
        // The second wait lets the killed process be reaped, so that the exit status read below is
        // settled and no running process is left when `program` is destroyed.
        program.kill();
        program.waitForFinished();
    }
    result.exitStatus = program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
    result.output = QString::fromLocal8Bit(program.readAllStandardOutput());
    result.error = QString::fromLocal8Bit(program.readAllStandardError());
    return result;
}

class CommandLineTest : public testing::TestWithParam<Case> {};

TEST_P(CommandLineTest, AnswersWithoutAWindow) {
    const Case& c = GetParam();
    const Result result = RunWithoutDisplay(c);
    // Stops the test here on a timeout, since the status and output of a killed process would only
    // add misleading failures.
    ASSERT_TRUE(result.finished) << "the program did not end by itself";
    EXPECT_EQ(result.exitStatus, c.exitStatus) << result.error.toStdString();
    EXPECT_TRUE(result.output.contains(c.expectedOutput)) << result.output.toStdString();
    EXPECT_TRUE(result.error.contains(c.expectedError)) << result.error.toStdString();
    // Success must leave standard error empty and failure standard output. UnknownBesideHelp
    // relies on this: with "--help --colour" the error wins and no help may be printed.
    if (c.exitStatus == 0)
        EXPECT_TRUE(result.error.isEmpty()) << result.error.toStdString();
    else
        EXPECT_TRUE(result.output.isEmpty()) << result.output.toStdString();
}

const QString Help = QStringLiteral("Aufruf: orvani [Optionen]");
// The line end is part of the expected text, so a longer number that merely begins with
// ORVANI_VERSION does not pass.
const QString Version = QStringLiteral("Orvani " ORVANI_VERSION "\n");

// The closing lambda turns a row's name into the test's name; googletest requires these names to
// be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Options, CommandLineTest,
    testing::Values(
        Case{"Help", {"--help"}, 0, Help, ""}, Case{"ShortHelp", {"-h"}, 0, Help, ""},
        Case{"HelpListsVersion", {"--help"}, 0, "-v, --version", ""},
        Case{"Version", {"--version"}, 0, Version, ""},
        Case{"ShortVersion", {"-v"}, 0, Version, ""},
        Case{"UnknownLongOption", {"--frobnicate"}, 2, "", "unbekannte Option „--frobnicate“"},
        Case{"UnknownShortOption", {"-x"}, 2, "", "unbekannte Option „-x“"},
        Case{"UnknownBesideHelp", {"--help", "--colour"}, 2, "", "„--colour“"},
        Case{"UnexpectedArgument", {"sterne.txt"}, 2, "", "unerwartetes Argument „sterne.txt“"},
        Case{"ErrorPointsToHelp", {"--frobnicate"}, 2, "", "orvani --help"},
        Case{"HelpListsLanguage", {"--help"}, 0, "--language de|en", ""},
        Case{"EnglishHelp", {"--language", "en", "--help"}, 0, "Usage: orvani [options]", ""},
        Case{"EnglishDesktopHelp",
             {"--help"},
             0,
             "Usage: orvani [options]",
             "",
             "en",
             "en_US.UTF-8"},
        Case{"GermanChosenOnEnglishDesktop",
             {"--language=de", "--help"},
             0,
             "Aufruf: orvani [Optionen]",
             "",
             "en",
             "en_US.UTF-8"},
        Case{"PosixDesktopIsGerman", {"--help"}, 0, "Aufruf: orvani [Optionen]", "", "", "C"},
        Case{"UntranslatedDesktopIsGerman",
             {"--help"},
             0,
             "Aufruf: orvani [Optionen]",
             "",
             "fr",
             "fr_FR.UTF-8"},
        Case{"UnknownLanguage",
             {"--language", "fr"},
             2,
             "",
             "unbekannte Sprache „fr“ für --language: de oder en"},
        Case{"LanguageWithoutValue", {"--language"}, 2, "", "Wert fehlt nach „--language“"},
        Case{"ValueForHelp", {"--help=all"}, 2, "", "unerwarteter Wert nach „--help“"},
        Case{"EnglishError",
             {"--language", "en", "--frobnicate"},
             2,
             "",
             "unknown option “--frobnicate”"}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

} // namespace

int main(int argc, char** argv) {
    // Comes first because it takes googletest's own flags out of argc and argv before Qt reads
    // them.
    testing::InitGoogleTest(&argc, argv);
    // QProcess needs an application object for its events; no GUI one.
    QCoreApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
