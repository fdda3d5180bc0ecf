#pragma once

// The star's measured positions and radial velocities as published (Gillessen et al.
// 2017, ApJ 837, 30, Table 5), read from their CSV text. Plain C++, no Qt: the program
// embeds the two tables and hands their text to these parsers.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

struct MeasuredPosition {
    double epochYear;    // decimal year
    double raOffsetMas;  // right ascension offset from the black hole, positive to the East
    double raErrorMas;   // one sigma
    double decOffsetMas; // declination offset, positive to the North
    double decErrorMas;  // one sigma
    std::string instrument;
};

struct MeasuredVelocity {
    double epochYear;   // decimal year
    double velocityKmS; // positive away from the observer
    double errorKmS;    // one sigma
    std::string instrument;
};

struct Measurements {
    std::vector<MeasuredPosition> positions;
    std::vector<MeasuredVelocity> velocities;
};

// A table that is not in the expected form; what() names the line.
class MeasurementFormatError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

inline constexpr std::string_view PositionsCsvHeader =
    "epoch_year,ra_offset_mas,ra_error_mas,dec_offset_mas,dec_error_mas,instrument";
inline constexpr std::string_view VelocitiesCsvHeader =
    "epoch_year,radial_velocity_km_s,error_km_s,instrument";

// Epochs outside these years are refused.
inline constexpr double MinimumEpochYear = 1900.0;
inline constexpr double MaximumEpochYear = 2100.0;

// Each parser expects its header line, then one measurement per line in the order of the
// header; an empty last line is allowed. Throws MeasurementFormatError otherwise.
std::vector<MeasuredPosition> ParseMeasuredPositions(std::string_view csv);
std::vector<MeasuredVelocity> ParseMeasuredVelocities(std::string_view csv);
