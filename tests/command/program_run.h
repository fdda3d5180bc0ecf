#pragma once

// The built program run to its end, for the tests of its command line.

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

struct ProgramResult {
    bool finished = false; // ended within the time given; killed otherwise
    int exitStatus = -1;   // -1 when it did not end normally
    QByteArray output;
    QString error;
};

// Starts orvani with `arguments` in `program`, whose environment and channels the
// caller has set up, and waits up to `timeoutMs` for it to end.
inline ProgramResult RunToEnd(QProcess& program, const QStringList& arguments,
                              int timeoutMs = 120000) {
    program.start(QStringLiteral(ORVANI_PROGRAM), arguments);
    ProgramResult result;
    result.finished = program.waitForFinished(timeoutMs);
    if (!result.finished) {
        program.kill();
        program.waitForFinished();
    }
    result.exitStatus = program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
    result.output = program.readAllStandardOutput();
    result.error = QString::fromUtf8(program.readAllStandardError());
    return result;
}
