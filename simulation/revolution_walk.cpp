#include "simulation/revolution_walk.h"

#include "simulation/orbit_constants.h"
#include "simulation/orbit_model.h"

RevolutionWalk::RevolutionWalk() : rootFactor_(OrbitRootFactor()) {}

long double RevolutionWalk::AdvanceAnomaly() {
    theta_ = AnomalyStep(theta_, rootFactor_) + theta_;
    return theta_;
}

void RevolutionWalk::CountDay() {
    elapsedYears_ = elapsedYears_ + orbit::DayStep;
}

bool RevolutionWalk::Complete() const {
    // "Not less than" rather than ">=": also true once the clock is not a number, so a
    // broken clock ends the revolution instead of running it for ever.
    return !(elapsedYears_ < orbit::Period);
}
