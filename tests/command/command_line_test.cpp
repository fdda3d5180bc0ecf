// The program's command line, answered without a window: the built program runs with
// neither DISPLAY nor WAYLAND_DISPLAY nor QT_QPA_PLATFORM set. Help and version go to
// standard output with exit status 0; an option or argument it does not know is named on
// standard error, with exit status 2; a window start says that there is no display.

#include "program_run.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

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
    for (const char* name :
         {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LC_ALL", "LC_MESSAGES"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("LANGUAGE"), c.desktopLanguage);
    environment.insert(QStringLiteral("LANG"), c.desktopLocale);
    QProcess program;
    program.setProcessEnvironment(environment);
    const ProgramResult run = RunToEnd(program, c.arguments, 30000);
    return {run.finished, run.exitStatus, QString::fromUtf8(run.output), run.error};
}

class CommandLineTest : public testing::TestWithParam<Case> {};

TEST_P(CommandLineTest, AnswersWithoutAWindow) {
    const Case& c = GetParam();
    const Result result = RunWithoutDisplay(c);
    ASSERT_TRUE(result.finished) << "the program did not end by itself";
    EXPECT_EQ(result.exitStatus, c.exitStatus) << result.error.toStdString();
    EXPECT_TRUE(result.output.contains(c.expectedOutput)) << result.output.toStdString();
    EXPECT_TRUE(result.error.contains(c.expectedError)) << result.error.toStdString();
    if (c.exitStatus == 0)
        EXPECT_TRUE(result.error.isEmpty()) << result.error.toStdString();
    else
        EXPECT_TRUE(result.output.isEmpty()) << result.output.toStdString();
}

const QString Help = QStringLiteral("Aufruf: orvani [Optionen]");
const QString Version = QStringLiteral("Orvani " ORVANI_VERSION "\n");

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
             "unknown option “--frobnicate”"},
        Case{"HelpListsDate", {"--help"}, 0, "--date YYYY-MM-DD", ""},
        Case{"DateThatDoesNotExist",
             {"--date", "2018-02-31"},
             2,
             "",
             "ungültiges Datum „2018-02-31“ für --date: JJJJ-MM-TT von 2002-05-04 bis 2199-12-31"},
        Case{"DateBeforeTheStart", {"--date", "2002-01-01"}, 2, "", "„2002-01-01“"},
        Case{"DateAfterTheEnd", {"--date=2200-01-01"}, 2, "", "„2200-01-01“"},
        Case{"DateInWords", {"--date", "morgen"}, 2, "", "„morgen“"},
        Case{"DateEmpty", {"--date="}, 2, "", "ungültiges Datum „“"},
        Case{"DateOfTwentyDigits",
             {"--date", "20000000000000000000-01-01"},
             2,
             "",
             "„20000000000000000000-01-01“"},
        Case{"DateInGermanForm", {"--date", "19.5.2018"}, 2, "", "„19.5.2018“"},
        Case{"DateWithATable",
             {"--ephemeris", "--date", "2018-05-19"},
             2,
             "",
             "„--date“ gilt nur für das Fenster"},
        Case{"EnglishDateError",
             {"--language", "en", "--date", "2018-02-31"},
             2,
             "",
             "invalid date “2018-02-31” for --date: YYYY-MM-DD from 2002-05-04 to 2199-12-31"}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// A window start with no display: one line that says so, in the language of the user
// interface, and exit status 1 instead of Qt's abort.
struct WindowStart {
    const char* name;
    QString desktopLanguage;
    QString desktopLocale;
    QString line;
};

class WithoutDisplayTest : public testing::TestWithParam<WindowStart> {};

TEST_P(WithoutDisplayTest, SaysSoInOneLineAndEndsWithStatusOne) {
    const WindowStart& start = GetParam();
    const Result result =
        RunWithoutDisplay({start.name, {}, 1, "", "", start.desktopLanguage, start.desktopLocale});
    ASSERT_TRUE(result.finished) << "the program did not end by itself";
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_EQ(result.error, start.line + u'\n');
    EXPECT_TRUE(result.output.isEmpty()) << result.output.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Languages, WithoutDisplayTest,
    testing::Values(
        WindowStart{"German", "de", "de_DE.UTF-8",
                    "orvani: keine Anzeige für das Fenster (weder DISPLAY noch WAYLAND_DISPLAY "
                    "ist gesetzt); ohne Fenster arbeiten „orvani --help“, „orvani "
                    "--ephemeris“ und „orvani --measurements“."},
        WindowStart{"English", "en", "en_US.UTF-8",
                    "orvani: no display for the window (neither DISPLAY nor WAYLAND_DISPLAY is "
                    "set); without a window, “orvani --help”, “orvani --ephemeris” and “orvani "
                    "--measurements” work."}),
    [](const testing::TestParamInfo<WindowStart>& info) { return std::string(info.param.name); });

// A window start in either language, on Qt's offscreen platform, writes nothing on
// standard error: English needs no translation of Qt's texts. The program is ended once
// it has had time to show its window. It gets a runtime folder of its own, as a desktop
// session provides one.
class QuietStartTest : public testing::TestWithParam<const char*> {};

TEST_P(QuietStartTest, WritesNoWarning) {
    const QTemporaryDir runtimeFolder;
    ASSERT_TRUE(runtimeFolder.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder.path());
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(ORVANI_PROGRAM),
                  {QStringLiteral("--language"), QString::fromLatin1(GetParam())});
    ASSERT_TRUE(program.waitForStarted());
    EXPECT_FALSE(program.waitForFinished(3000)) << "the program ended by itself";
    program.terminate();
    program.waitForFinished();
    EXPECT_EQ(QString::fromLocal8Bit(program.readAllStandardError()), QString());
}

INSTANTIATE_TEST_SUITE_P(Languages, QuietStartTest, testing::Values("de", "en"));

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // QProcess needs an application object for its events; no GUI one.
    QCoreApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
