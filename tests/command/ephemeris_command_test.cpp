// "orvani --ephemeris", the built program run with no display at all (neither DISPLAY
// nor WAYLAND_DISPLAY nor QT_QPA_PLATFORM set): the table on standard output or in a
// file, and every way it can fail: a message on standard error, exit status 2, and no
// file left behind, an existing one untouched.

#include "program_run.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// How one run differs from a plain one. The defaults let a test name just the members it changes,
// and RunProgram turns each of them into a setting of the child process.
struct Launch {
    QStringList arguments;
    QString standardOutputFile{};         // empty: captured
    rlim_t fileSizeLimit = RLIM_INFINITY; // bytes
    bool asUnprivilegedUser = false;      // when run as root, the child drops to nobody
    QString locale = QStringLiteral("C"); // LC_ALL, LC_NUMERIC and LANG
};

// Builds the child's environment, output channel, limits and user in that order, then hands the
// prepared process to RunToEnd. The test's own process keeps its environment and rights, so one
// run cannot influence the next.
ProgramResult RunProgram(const Launch& launch) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    // The messages in German, the program's own language, with the system's reasons in
    // English, unless a case asks for another language or locale.
    environment.remove(QStringLiteral("LANGUAGE"));
    // LC_ALL overrides the other locale variables, so a value inherited from the caller would
    // otherwise defeat the case's choice.
    for (const char* name : {"LC_ALL", "LC_NUMERIC", "LANG"})
        environment.insert(QString::fromLatin1(name), launch.locale);
    QProcess program;
    program.setProcessEnvironment(environment);
    // With a file set, the output bypasses the pipe and there is nothing to capture from it.
    if (!launch.standardOutputFile.isEmpty())
        program.setStandardOutputFile(launch.standardOutputFile);
    // Runs in the child between fork and exec, so the limit and the change of user apply to the
    // program alone. Just plain system calls belong here. The reference to launch stays valid
    // because the process is started before this function returns.
    program.setChildProcessModifier([&launch] {
        // Soft and hard limit are equal, so an unprivileged child cannot raise its limit again. A
        // write beyond it fails with "File too large", the text the cases look for, provided
        // SIGXFSZ does not end the process first.
        const rlimit limit{launch.fileSizeLimit, launch.fileSizeLimit};
        setrlimit(RLIMIT_FSIZE, &limit);
        // Root may write to a folder whatever its permission bits say, so the permission cases
        // need another user. The group goes first: after setuid the process would no longer have
        // the right to change it. _exit skips the exit handlers and buffers copied from the test
        // process.
        if (launch.asUnprivilegedUser && geteuid() == 0 &&
            (setgid(65534) != 0 || setuid(65534) != 0))
            _exit(127);
    });
    return RunToEnd(program, launch.arguments);
}

// A file that cannot be opened reads as empty, so comparing with a text that is not empty also
// fails when the file is gone.
QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Returns void because ASSERT_TRUE needs it; a failure leaves this helper but not the calling
// test. The contents reach the disk when the QFile is destroyed at the end, before the program is
// started.
void Write(const QString& path, const QByteArray& contents) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(contents);
}

// Skipping empty parts drops the piece after the final newline, so the size is the number of lines
// with text; a blank line in a table would not be counted.
QStringList Lines(const QByteArray& table) {
    return QString::fromUtf8(table).split(u'\n', Qt::SkipEmptyParts);
}

// Eight column names, hence the seven commas expected in each line.
const QByteArray Header = "revolution,step,date,x_arcsec,y_arcsec,column,row,radial_velocity_km_s";
const QByteArray OldTable = "eine frühere Tabelle\n";

// Each test gets an object of its own and with it a fresh scratch folder, so files from one case
// cannot show up in another.
class EphemerisCommand : public testing::Test {
  protected:
    void SetUp() override {
        // A fatal failure here keeps the test body from running without a folder.
        ASSERT_TRUE(scratch_.isValid());
        // Readable by the unprivileged user the permission case runs as.
        QFile::setPermissions(scratch_.path(), QFile::permissions(scratch_.path()) |
                                                   QFile::ExeGroup | QFile::ExeOther |
                                                   QFile::ReadGroup | QFile::ReadOther);
    }

    QString Path(const QString& name) const { return scratch_.filePath(name); }

    // Every file and folder in the scratch folder, to catch leftovers of a failed write.
    QStringList Entries() const {
        QStringList entries;
        // Hidden entries count too, as a temporary file may have a name starting with a dot. QDir
        // sorts by name by default, so two listings of the same folder can be compared directly.
        for (const QFileInfo& entry :
             QDir(scratch_.path())
                 .entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
            entries.push_back(entry.fileName());
        for (const QString& folder : entries)
            if (QFileInfo(Path(folder)).isDir())
                for (const QString& inner :
                     QDir(Path(folder))
                         .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
                    entries.push_back(folder + u'/' + inner);
        return entries;
    }

    // Deletes the folder and its contents when the test object is destroyed.
    QTemporaryDir scratch_;
};

TEST_F(EphemerisCommand, OneRevolutionOnStandardOutputWhateverTheLocale) {
    for (const QString& locale : {QStringLiteral("C"), QStringLiteral("de_DE.UTF-8")}) {
        SCOPED_TRACE(locale.toStdString());
        // German writes a decimal comma, which would split a number into two fields; the comma
        // count below would then be more than 7.
        const ProgramResult result = RunProgram({.arguments = {"--ephemeris"}, .locale = locale});
        ASSERT_EQ(result.exitStatus, 0) << result.error.toStdString();
        EXPECT_TRUE(result.error.isEmpty()) << result.error.toStdString();
        const QStringList lines = Lines(result.output);
        ASSERT_EQ(lines.size(), 1 + 5859);
        EXPECT_EQ(lines.front(), QString::fromLatin1(Header));
        // A row carries the date after its step. Counting from 4 May 2002, step 1 is 5 May, and
        // step 5859 (16 × 365 days, 4 leap days and 15 more) is 19 May 2018.
        EXPECT_TRUE(lines[1].startsWith(QStringLiteral("1,1,2002-05-05,")))
            << lines[1].toStdString();
        EXPECT_TRUE(lines.back().startsWith(QStringLiteral("1,5859,2018-05-19,")))
            << lines.back().toStdString();
        // ASSERT stops at the first bad line instead of reporting thousands.
        for (const QString& line : lines)
            ASSERT_EQ(line.count(u','), 7) << line.toStdString();
    }
}

TEST_F(EphemerisCommand, OutputFileReplacesAnEarlierOneWithTheSameTable) {
    const QStringList arguments{"--ephemeris", "--revolutions", "2", "--precession"};
    // The old table stands at the target path first, so the run has to replace a file, not just
    // create one.
    Write(Path("tabelle.csv"), OldTable);
    const ProgramResult toFile =
        RunProgram({.arguments = arguments + QStringList{"--output", Path("tabelle.csv")}});
    ASSERT_EQ(toFile.exitStatus, 0) << toFile.error.toStdString();
    EXPECT_TRUE(toFile.output.isEmpty());
    // The same arguments without a file give the reference; the two tables must agree byte for
    // byte.
    const ProgramResult toStandardOutput = RunProgram({.arguments = arguments});
    ASSERT_EQ(toStandardOutput.exitStatus, 0);
    const QByteArray table = Contents(Path("tabelle.csv"));
    EXPECT_EQ(table, toStandardOutput.output);
    EXPECT_EQ(Lines(table).size(), 1 + 2 * 5859);
    // The step number runs on across revolutions: 2 × 5859 = 11718.
    EXPECT_TRUE(Lines(table).back().startsWith(QStringLiteral("2,11718,")))
        << table.right(80).toStdString();
    // Nothing but the target may remain, so a temporary file left beside it fails the test.
    EXPECT_EQ(Entries(), QStringList{"tabelle.csv"});
}

// One failing call. The last three members choose how the system refuses the write and stay at
// their defaults when the arguments alone cause the error.
struct ErrorCase {
    const char* name;
    QStringList arguments; // "@" stands for the scratch folder
    QString expectedError; // contained in standard error, "@" as above
    rlim_t fileSizeLimit = RLIM_INFINITY;
    bool asUnprivilegedUser = false;
    // Standard output goes to /dev/full, where a write fails with "No space left on device".
    bool standardOutputFull = false;
};

// WithParamInterface adds the parameter alone; TestWithParam would bring in a second testing::Test
// base beside the fixture's.
class EphemerisErrors : public EphemerisCommand, public testing::WithParamInterface<ErrorCase> {};

// Sets up the same folder for each case, so that a case can aim at a missing folder, a read-only
// one or an existing table, and then checks that the failed run changed none of it.
TEST_P(EphemerisErrors, NamesTheProblemAndLeavesNoFile) {
    const ErrorCase& c = GetParam();
    ASSERT_TRUE(QDir(scratch_.path()).mkdir(QStringLiteral("gesperrt")));
    // Nobody has write permission, but others may read and enter, so the unprivileged user is
    // refused at creating the file and not on the way to it.
    ASSERT_TRUE(QFile::setPermissions(Path("gesperrt"), QFile::ReadOwner | QFile::ExeOwner |
                                                            QFile::ReadOther | QFile::ExeOther));
    Write(Path("tabelle.csv"), OldTable);
    // Taken after the folder and the old table exist, so both belong to the expected state.
    const QStringList before = Entries();
    QStringList arguments = c.arguments;
    // Works on a copy, since the parameter is const; "@/fehlt/tabelle.csv" becomes a path below
    // this test's scratch folder.
    arguments.replaceInStrings(QStringLiteral("@"), scratch_.path());

    const ProgramResult result =
        RunProgram({.arguments = arguments,
                    .standardOutputFile = c.standardOutputFull ? "/dev/full" : "",
                    .fileSizeLimit = c.fileSizeLimit,
                    .asUnprivilegedUser = c.asUnprivilegedUser});

    // This also catches a child that could not change its user, which ends with 127.
    EXPECT_EQ(result.exitStatus, 2);
    // The expected text is copied because replace changes the string it is called on.
    EXPECT_TRUE(result.error.contains(QString(c.expectedError).replace(u'@', scratch_.path())))
        << result.error.toStdString();
    EXPECT_TRUE(result.output.isEmpty()) << result.output.left(200).toStdString();
    EXPECT_EQ(Entries(), before);
    // The listing compares names alone; this catches a table that was cut short or overwritten
    // under its old name.
    EXPECT_EQ(Contents(Path("tabelle.csv")), OldTable);
}

// Members are given by position, so a case that needs a later one spells out those before it, such
// as RLIM_INFINITY. The size limits must stay below the table's size: three revolutions are 17577
// rows, and their commas and newlines alone take 8 × 17577 = 140616 bytes, well over 65536.
INSTANTIATE_TEST_SUITE_P(
    Cases, EphemerisErrors,
    testing::Values(
        ErrorCase{"NoRevolutions",
                  {"--ephemeris", "--revolutions", "0"},
                  "ungültige Zahl der Umläufe „0“, erlaubt sind 1 bis 100"},
        ErrorCase{"TooManyRevolutions", {"--ephemeris", "--revolutions", "101"}, "Umläufe „101“"},
        ErrorCase{
            "RevolutionsNotANumber", {"--ephemeris", "--revolutions", "abc"}, "Umläufe „abc“"},
        ErrorCase{"RevolutionsMissing",
                  {"--ephemeris", "--revolutions"},
                  "Wert fehlt nach „--revolutions“"},
        ErrorCase{
            "UnknownOption", {"--ephemeris", "--precesion"}, "unbekannte Option „--precesion“"},
        ErrorCase{"OutputWithoutName", {"--ephemeris", "--output", ""}, "--output ohne Dateinamen"},
        ErrorCase{
            "RevolutionsWithoutEphemeris", {"--revolutions", "3"}, "gelten nur mit „--ephemeris“"},
        ErrorCase{"MissingFolder",
                  {"--ephemeris", "--output", "@/fehlt/tabelle.csv"},
                  "„@/fehlt/tabelle.csv“ geschrieben werden: No such file or directory"},
        ErrorCase{"NoPermission",
                  {"--ephemeris", "--output", "@/gesperrt/tabelle.csv"},
                  "„@/gesperrt/tabelle.csv“ geschrieben werden: Permission denied",
                  RLIM_INFINITY,
                  true},
        ErrorCase{"OutputIsAFolder",
                  {"--ephemeris", "--output", "@/gesperrt"},
                  "„@/gesperrt“ geschrieben werden: das ist keine gewöhnliche Datei"},
        ErrorCase{"DiskFull",
                  {"--ephemeris", "--revolutions", "3", "--output", "@/tabelle.csv"},
                  "„@/tabelle.csv“ geschrieben werden: File too large",
                  64 * 1024},
        ErrorCase{"EnglishRevolutions",
                  {"--language", "en", "--ephemeris", "--revolutions", "0"},
                  "invalid number of revolutions “0”, allowed are 1 to 100"},
        ErrorCase{"EnglishMissingFolder",
                  {"--language", "en", "--ephemeris", "--output", "@/fehlt/tabelle.csv"},
                  "cannot write the table to “@/fehlt/tabelle.csv”: No such file or directory"},
        ErrorCase{"MeasurementsWithEphemeris",
                  {"--measurements", "--ephemeris"},
                  "„--measurements“ und „--ephemeris“ schließen einander aus"},
        ErrorCase{"MeasurementsWithRevolutions",
                  {"--measurements", "--revolutions", "2"},
                  "„--revolutions“ und „--precession“ gelten nur mit „--ephemeris“"},
        ErrorCase{"MeasurementsWithPrecession",
                  {"--measurements", "--precession"},
                  "gelten nur mit „--ephemeris“"},
        ErrorCase{"OutputAlone",
                  {"--output", "@/tabelle.csv"},
                  "„--output“ nur mit „--ephemeris“ oder „--measurements“"},
        ErrorCase{"MeasurementsOutputWithoutName",
                  {"--measurements", "--output", ""},
                  "--output ohne Dateinamen"},
        ErrorCase{"MeasurementsMissingFolder",
                  {"--measurements", "--output", "@/fehlt/tabelle.csv"},
                  "„@/fehlt/tabelle.csv“ geschrieben werden: No such file or directory"},
        ErrorCase{"MeasurementsNoPermission",
                  {"--measurements", "--output", "@/gesperrt/tabelle.csv"},
                  "„@/gesperrt/tabelle.csv“ geschrieben werden: Permission denied",
                  RLIM_INFINITY,
                  true},
        ErrorCase{"MeasurementsOutputIsAFolder",
                  {"--measurements", "--output", "@/gesperrt"},
                  "das ist keine gewöhnliche Datei"},
        ErrorCase{"MeasurementsFileTooLarge",
                  {"--measurements", "--output", "@/tabelle.csv"},
                  "„@/tabelle.csv“ geschrieben werden: File too large",
                  4 * 1024},
        ErrorCase{"MeasurementsStandardOutputFull",
                  {"--measurements"},
                  "Standardausgabe geschrieben werden: No space left on device",
                  RLIM_INFINITY,
                  false,
                  true},
        ErrorCase{"StandardOutputFull",
                  {"--ephemeris"},
                  "Standardausgabe geschrieben werden: No space left on device",
                  RLIM_INFINITY,
                  false,
                  true}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

int main(int argc, char** argv) {
    // Takes GoogleTest's own options out of argv before Qt reads the rest.
    testing::InitGoogleTest(&argc, argv);
    // QProcess needs an application object for its events; no GUI one.
    QCoreApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
