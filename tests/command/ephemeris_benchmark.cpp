// Prints how long "orvani --ephemeris --revolutions 100 --precession --output FILE" takes
// with no display, and the size of the table it writes; not a test.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    QTemporaryDir scratch;
    const QString table = scratch.filePath(QStringLiteral("ephemeris.csv"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The child gets an edited copy of the environment; the benchmark's own stays as it is.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    QProcess program;
    program.setProcessEnvironment(environment);
    // The program's messages go straight to this terminal, so a failure explains itself.
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    QElapsedTimer timer;
    // Started before the launch, so the time includes loading the program as well as computing and
    // writing.
    timer.start();
    program.start(QStringLiteral(ORVANI_PROGRAM),
                  {"--ephemeris", "--revolutions", "100", "--precession", "--output", table});
    // -1 lifts the default limit of 30 seconds.
    program.waitForFinished(-1);
    const double seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    // After a crash the exit code has no meaning, so the kind of ending is tested first.
    if (program.exitStatus() != QProcess::NormalExit || program.exitCode() != 0) {
        std::fprintf(stderr, "orvani --ephemeris failed (exit status %d)\n", program.exitCode());
        return 1;
    }
    // Read before main returns, since the scratch folder is deleted with its object.
    const qint64 bytes = QFileInfo(table).size();
    std::printf("100 revolutions with precession: %.2f s, %lld bytes (%.1f MB)\n", seconds,
                static_cast<long long>(bytes), static_cast<double>(bytes) / 1e6);
    return 0;
}
