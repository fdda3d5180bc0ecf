#pragma once

// The comparison of model and measurements as CSV: a header line, then one line per
// measurement, the positions first. Nothing else, so that a spreadsheet reads every
// line below the header as data; the source of the measurements is named beside the
// table (`orvani --measurements` on standard error).
// Numbers are written with a decimal point whatever the locale: the measured values as
// published, the model's values and the differences to a thousandth.

#include "simulation/measurement_comparison.h"

#include <ostream>
#include <string>
#include <string_view>

inline constexpr std::string_view MeasurementCsvHeader =
    "kind,epoch_year,epoch_date,instrument,model_date,"
    "measured_ra_mas,measured_dec_mas,model_ra_mas,model_dec_mas,difference_mas,"
    "measured_velocity_km_s,model_velocity_km_s,difference_km_s";

// One line each, without its line end. A position leaves the velocity columns empty and
// a velocity the position columns.
std::string MeasurementCsvLine(const PositionComparison& comparison);
std::string MeasurementCsvLine(const VelocityComparison& comparison);

// Writes the whole table, every line ended by '\n'. The caller checks the stream.
void WriteMeasurementCsv(std::ostream& out, const MeasurementComparison& comparison);
