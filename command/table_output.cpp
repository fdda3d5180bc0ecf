#include "command/table_output.h"

#include "command/device_stream_buffer.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <iostream>

namespace {

QString Text(const char* source) {
    return QCoreApplication::translate("TableOutput", source);
}

} // namespace

int ReportTableProblem(const QString& problem) {
    const QByteArray text = QStringLiteral("orvani: %1\n").arg(problem).toLocal8Bit();
    std::fwrite(text.constData(), 1, static_cast<size_t>(text.size()), stderr);
    std::fflush(stderr);
    return TableWriteErrorStatus;
}

namespace {

QString Quoted(const QString& text) {
    return Text(QT_TRANSLATE_NOOP("TableOutput", "„%1“")).arg(text);
}

int CannotWrite(const QString& path, const QString& reason) {
    return ReportTableProblem(
        Text(QT_TRANSLATE_NOOP("TableOutput",
                               "die Tabelle kann nicht nach %1 geschrieben werden: %2"))
            .arg(Quoted(path), reason));
}

int WriteToStandardOutput(const std::function<void(std::ostream&)>& write) {
    write(std::cout);
    std::cout.flush();
    if (!std::cout || std::fflush(stdout) != 0)
        return ReportTableProblem(
            Text(QT_TRANSLATE_NOOP("TableOutput", "die Tabelle kann nicht auf die "
                                                  "Standardausgabe geschrieben werden: %1"))
                .arg(QString::fromLocal8Bit(std::strerror(errno ? errno : EIO))));
    return 0;
}

// Replacing a device or a directory with a regular file would destroy it; only a
// regular file (or none) may stand where the table goes.
bool IsReplaceable(const QString& path) {
    const QFileInfo target(path);
    return !target.exists() || target.isFile();
}

int WriteToFile(const std::function<void(std::ostream&)>& write, const QString& path) {
    if (!IsReplaceable(path))
        return CannotWrite(
            path, Text(QT_TRANSLATE_NOOP("TableOutput", "das ist keine gewöhnliche Datei")));
    // Past a file size limit the write fails with EFBIG, and the temporary file is
    // removed below, instead of the process being killed with the file half written.
    std::signal(SIGXFSZ, SIG_IGN);
    QSaveFile file(path);
    // Unbuffered: the stream's own buffer goes straight to the file, so a write cut short
    // at the size limit shows as a short write here, instead of being lost in a
    // second buffer whose flush does not report it.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return CannotWrite(path, file.errorString());
    {
        DeviceStreamBuffer buffer(file);
        std::ostream out(&buffer);
        write(out);
        out.flush();
        if (!out) {
            const QString reason = file.errorString();
            file.cancelWriting();
            return CannotWrite(path, reason);
        }
    }
    if (!file.commit())
        return CannotWrite(path, file.errorString());
    return 0;
}

} // namespace

int WriteTable(const QString& outputPath, const std::function<void(std::ostream&)>& write) {
    return outputPath.isEmpty() ? WriteToStandardOutput(write) : WriteToFile(write, outputPath);
}
