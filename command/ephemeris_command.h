#pragma once

// "orvani --ephemeris": the table of simulated observations, written to standard output
// or to a file, without a window and without a display. Needs QtCore only; its messages
// are in the language of the program translation installed in the core application.

#include "command/table_output.h"
#include "simulation/ephemeris.h"

#include <QString>

// Exit status when the table could not be written.
inline constexpr int EphemerisWriteErrorStatus = TableWriteErrorStatus;

// Writes the table for `request` to standard output, or to `outputPath` if it is not
// empty: there the file appears whole or not at all, and a file already there is
// replaced only once the new one is complete. Returns the exit status: 0, or
// EphemerisWriteErrorStatus after a message on standard error.
int WriteEphemeris(const EphemerisRequest& request, const QString& outputPath);
