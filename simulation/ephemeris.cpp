#include "simulation/ephemeris.h"

#include "simulation/orbit_constants.h"
#include "simulation/revolution_walk.h"

namespace {

// The simulated date as the window keeps it: a long double MJD that advances by one
// whole day once a day step's worth of time has accumulated.
class SimulatedDate {
  public:
    void CountDayStep() {
        dayAccumulator_ = dayAccumulator_ + orbit::DayStep;
        if (!(dayAccumulator_ < orbit::DayStep)) {
            currentMjd_ = currentMjd_ + 1.0L;
            dayAccumulator_ = 0.0L;
        }
    }

    CivilDate Shown() const { return MJDToCivilDate(static_cast<double>(currentMjd_)); }

  private:
    long double dayAccumulator_ = 0.0L;
    long double currentMjd_ = orbit::StartMJD;
};

} // namespace

void ForEachEphemerisRow(const EphemerisRequest& request,
                         const std::function<void(const EphemerisRow&)>& visit) {
    long double periapsisArgument = orbit::InitialPeriapsisArgument;
    SimulatedDate date;
    std::int64_t step = 0;
    for (std::int32_t revolution = 1; revolution <= request.revolutions; ++revolution) {
        // Repeated addition, not a multiplication, exactly as the window's series adds it.
        if (request.precession)
            periapsisArgument = periapsisArgument + orbit::PrecessionStep;
        RevolutionWalk walk;
        do {
            const long double theta = walk.AdvanceAnomaly();
            const double radialVelocity = RadialVelocityAt(theta, periapsisArgument);
            const SkyPixel pixel = StarPixel(theta, periapsisArgument);
            walk.CountDay();
            date.CountDayStep();
            visit({revolution, ++step, date.Shown(), SkyOffsetAt(theta, periapsisArgument), pixel,
                   radialVelocity});
        } while (!walk.Complete());
    }
}
