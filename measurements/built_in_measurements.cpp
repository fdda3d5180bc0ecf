#include "measurements/built_in_measurements.h"

#include "measurements/embedded_tables.h"

#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>

namespace {

std::string Text(std::span<const unsigned char> bytes) {
    return {bytes.begin(), bytes.end()};
}

Measurements ReadMeasurements() {
    try {
        return {ParseMeasuredPositions(Text(embedded_tables::s2_positions_csv())),
                ParseMeasuredVelocities(Text(embedded_tables::s2_radial_velocities_csv()))};
    } catch (const MeasurementFormatError& error) {
        // The tables are part of the program: one that does not parse is a broken build.
        std::fprintf(stderr, "the built-in measurements are damaged: %s\n", error.what());
        std::abort();
    }
}

} // namespace

const Measurements& BuiltInMeasurements() {
    static const Measurements measurements = ReadMeasurements();
    return measurements;
}
