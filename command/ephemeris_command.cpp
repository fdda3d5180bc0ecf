/*
 * Binds the request to the CSV writer and leaves destination, errors and status to WriteTable.
 */
#include "command/ephemeris_command.h"

#include "command/table_output.h"
#include "simulation/ephemeris_csv.h"

int WriteEphemeris(const EphemerisRequest& request, const QString& outputPath) {
    return WriteTable(outputPath,
                      [&request](std::ostream& out) { WriteEphemerisCsv(out, request); });
}
