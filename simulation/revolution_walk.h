#pragma once

// The star's walk through one revolution, one simulated day per step, starting at
// periapsis: the true anomaly advances by one Euler step of the Kepler rate each day,
// and the revolution is complete after 16.052 simulated years (5859 steps). The
// window's run and the ephemeris table both step through this walk, so they make the
// same model calls in the same precision.

class RevolutionWalk {
  public:
    RevolutionWalk();

    // Advances the true anomaly by one day and returns it.
    long double AdvanceAnomaly();

    // Counts one more simulated day on the revolution's clock.
    void CountDay();

    bool Complete() const;

  private:
    long double rootFactor_; // √(1 − e²), taken once at the start
    long double theta_ = 0.0L;
    long double elapsedYears_ = 0.0L;
};
