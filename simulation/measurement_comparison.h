#pragma once

// The model against the measurements: for each measurement, the model's value on the
// date of the window's first revolution that stands for its epoch (the day step whose
// shown date is the day of the model epoch, see measurement_dates.h; the revolution's
// first or last day step for a day outside it), and how far the two lie apart. The model's values
// come from ForEachEphemerisRow, the window's own day steps.

#include "simulation/calendar_arithmetic.h"
#include "simulation/measurement_tables.h"

#include <vector>

struct PositionComparison {
    const MeasuredPosition* measured;
    CivilDate modelDate; // the shown date of the day step compared with
    double modelRaOffsetMas;
    double modelDecOffsetMas;
    double differenceMas; // distance on the sky between measurement and model
};

struct VelocityComparison {
    const MeasuredVelocity* measured;
    CivilDate modelDate;
    double modelVelocityKmS;
    double differenceKmS; // measured minus model
};

struct MeasurementComparison {
    std::vector<PositionComparison> positions;
    std::vector<VelocityComparison> velocities;
    double positionRmsMas = 0.0; // root mean square of the distances
    double velocityRmsKmS = 0.0; // root mean square of the differences
};

// Compares every measurement in `measurements`, which must outlive the result, in the
// tables' order.
MeasurementComparison CompareWithModel(const Measurements& measurements);
