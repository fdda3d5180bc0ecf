/*
 * Runs the day steps of all revolutions on one model state, so the date, the step number and the
 * precessed argument of periapsis carry over from one revolution to the next.
 */
#include "simulation/ephemeris.h"

#include "simulation/day_step.h"
#include "simulation/orbit_constants.h"

void ForEachEphemerisRow(const EphemerisRequest& request,
                         const std::function<void(const EphemerisRow&)>& visit) {
    ModelState state;
    std::int64_t step = 0;
    for (std::int32_t revolution = 1; revolution <= request.revolutions; ++revolution) {
        // Repeated addition, not a multiplication, exactly as the window's series adds it.
        if (request.precession)
            state.periapsisArgument = state.periapsisArgument + orbit::PrecessionStep;
        // A fresh stepper puts the star back at periapsis. Rows follow a step, so the start state
        // itself has none.
        DayStepper days(state);
        do {
            const DayStepResult day = days.StepOneDay();
            visit({revolution, ++step, MJDToCivilDate(static_cast<double>(state.currentMjd)),
                   SkyOffsetAt(day.trueAnomaly, state.periapsisArgument), day.pixel,
                   state.radialVelocity});
        } while (!days.Complete());
    }
}
