#pragma once

// "orvani --measurements": the table of model against measurements, written to standard
// output or to a file, without a window and without a display, and a closing summary
// of the root-mean-square differences on standard error. Needs QtCore only.

#include <QString>

// Writes the table to standard output, or to `outputPath` if it is not empty, as
// WriteTable does (command/table_output.h). Returns the exit status: 0, or
// TableWriteErrorStatus after a message on standard error. The summary's numbers are
// written in the style of `language` ("de": decimal commas).
int WriteMeasurementComparison(const QString& outputPath, const QString& language);
