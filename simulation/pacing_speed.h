#pragma once

// The speed bar's position as simulated days a second on this machine. A day step of a
// run costs its pacing (PacingCount(position) iterations of the pacing delay) and its
// own work (the model, the chart, showing the frame, the input between two steps). The
// pacing's speed depends on the machine, so the meter measures both: it times the delay
// once before the first run (Calibrate), so that a figure stands from the start, and
// then every day step's pacing and the work between two pacings as runs happen. The
// means of the latest 2048 measurements (a third of a revolution: a step's work is
// larger where the star moves on the sky every day than where it crawls) make the
// figure, so that the occasional long step (a frame the desktop is slow to show, another
// program taking the processor) counts as it does for the run; a gap too long for a day step's work
// (a pause, a dialog, the time between two runs) is no measurement.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>

// How a face's pacing and a day step's own work add up.
enum class PacingKind {
    // The delay computes before the step: a step takes the pacing plus its work (the
    // desktop).
    Computed,
    // The delay waits until a time set by the pacing alone, and the step's work falls
    // into that wait: a step takes the longer of the two (the browser).
    Scheduled,
};

class PacingMeter {
  public:
    // Seconds on a steady clock.
    using Clock = std::function<double()>;
    // Paces: `count` iterations of the delay.
    using Delay = std::function<void(std::int32_t count)>;

    PacingMeter(Clock clock, Delay delay, PacingKind kind = PacingKind::Computed);

    // Times `iterations` of the delay `rounds` times; the quickest round is the
    // measurement of an iteration's cost (another program taking the processor for a
    // moment makes a round slow, and a few rounds are too few to average it out).
    void Calibrate(std::int32_t iterations, int rounds = 3);

    // Paces a day step at the speed bar's `position` with the delay, and measures the
    // delay and the time since the previous pacing ended: the previous step's work.
    void Pace(std::int32_t position);

    // Measurements a face takes itself: `count` iterations of pacing took `seconds`; a
    // day step's own work took `seconds`.
    void RecordPacing(std::int32_t count, double seconds);
    void RecordStepWork(double seconds);

    // Simulated days a second at `position`; none while the cost of a step at that
    // position is unknown (at 100 without pacing, before any step was measured).
    std::optional<double> DaysPerSecond(std::int32_t position) const;

    // The means of the latest measurements, in seconds.
    std::optional<double> IterationSeconds() const { return iterations_.Mean(); }
    std::optional<double> StepWorkSeconds() const { return stepWork_.Mean(); }

  private:
    // The latest measurements of one kind.
    class Measurements {
      public:
        void Add(double value);
        std::optional<double> Mean() const;

      private:
        static constexpr std::size_t Kept = 2048;
        std::array<double, Kept> values_{};
        std::size_t count_ = 0;
        std::size_t next_ = 0;
    };

    Clock clock_;
    Delay delay_;
    PacingKind kind_;
    Measurements iterations_;
    Measurements stepWork_;
    std::optional<double> lastPacingEnd_;
};

// A figure of days a second as shown: with one decimal below 100, to three significant
// digits from 100 (1887.3 becomes 1890).
double RoundedDaysPerSecond(double daysPerSecond);
