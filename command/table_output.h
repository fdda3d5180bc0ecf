#pragma once

// Where the tables the program writes without a window go: standard output, or a file
// that appears whole or not at all. Needs QtCore only; the messages are in the language
// of the program translation installed in the core application.

#include <QString>
#include <functional>
#include <ostream>

// Exit status when a table could not be written.
inline constexpr int TableWriteErrorStatus = 2;

// Writes what `write` puts into its stream to standard output, or to `outputPath` if it
// is not empty: there the file appears whole or not at all, and a file already there is
// replaced only once the new one is complete. `write` may stop early once its stream
// has failed. Returns the exit status: 0, or TableWriteErrorStatus after a message on
// standard error.
int WriteTable(const QString& outputPath, const std::function<void(std::ostream&)>& write);

// Writes "orvani: " and `problem` as a line on standard error; TableWriteErrorStatus.
int ReportTableProblem(const QString& problem);
