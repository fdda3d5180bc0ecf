#pragma once

// Where a run from "Neu" stands on each day when the choices are held as they are: the
// model, the walk through the revolution, the precession trace, the days on which the
// chart starts afresh, and the days of the moments that matter (periapsis, apoapsis, the
// greatest and least radial velocity). A jump shows a day as such a run halted on it
// would show it. What a revolution's start needs (the model and the trace of the
// revolutions before) is kept once worked out, so a jump steps at most through its own
// revolution and the chart's days since it last started. Each revolution walked is kept
// day by day (about 0.8 MB), so a later jump into it steps nothing.

#include "simulation/calendar_arithmetic.h"
#include "simulation/model_state.h"
#include "simulation/revolution_walk.h"
#include "simulation/sky_pixel.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// Days since the lesson's start on 4 May 2002 (day 0, the periapsis the run starts at).
using LessonDay = std::int32_t;

enum class TimeEvent : std::int32_t {
    Periapsis = 1,
    Apoapsis = 2,
    GreatestVelocity = 3,
    LeastVelocity = 4,
};

class RunTimeline {
  public:
    // The day steps of one revolution: 16.052 years of 365 days, rounded up.
    static constexpr LessonDay DaysPerRevolution = 5859;
    static LessonDay LastDay();
    // The day on which the date fields show `date`; outside the range for a date outside it.
    static LessonDay DayOf(const CivilDate& date);
    static bool InRange(LessonDay day) { return day >= 0 && day <= LastDay(); }
    // The revolution that a day's step belongs to; day 0 to the first.
    static LessonDay RevolutionOf(LessonDay day) {
        return day == 0 ? 0 : (day - 1) / DaysPerRevolution;
    }

    struct Position {
        ModelState model;
        // How far the revolution of the day has gone.
        RevolutionWalk walk;
    };
    using Visit = std::function<void(LessonDay day, const ModelState& model)>;

    // Steps a run from "Neu" to day `to` and calls `visit` with the model after each day
    // step from day `from` + 1 on (from ≤ to); returns where the run stands on `to`.
    Position Walk(bool precessionOn, LessonDay from, LessonDay to, const Visit& visit);

    // The star's pixels a run has marked before `revolution` began: its start pixel and
    // every day of the revolutions before.
    const std::vector<SkyPixel>& TraceBefore(bool precessionOn, LessonDay revolution);

    // The last day up to `day` on which the chart started afresh: the start, or a day its
    // curve wrapped at the right edge.
    LessonDay ChartStartOn(LessonDay day);

    // Walks at most `days` more days of the revolutions up to `lastRevolution` that are
    // not walked yet, so that a later jump into them finds them ready; returns whether
    // any of them is left to walk. Work for the idle moments of a face.
    bool WalkAhead(bool precessionOn, LessonDay lastRevolution, int days);

    // The nearest day after (`forward`) or before `day` on which `event` happens; none
    // outside the range.
    std::optional<LessonDay> NextEvent(TimeEvent event, bool precessionOn, LessonDay day,
                                       bool forward);

  private:
    // A revolution as a run walks it: the model at its start (its precession step
    // added), the trace before it, and where the run stands after each of its days.
    struct Revolution {
        ModelState start;
        std::vector<SkyPixel> traceBefore;
        std::vector<Position> days;
    };
    // The days within each revolution (1 to DaysPerRevolution) of its greatest and least
    // radial velocity.
    struct Extremes {
        LessonDay greatest;
        LessonDay least;
    };
    const Revolution& Walked(bool precessionOn, LessonDay revolution);
    // Where the run stands after the step of `day` (from 1 on).
    const Position& At(bool precessionOn, LessonDay day);
    std::optional<LessonDay> EventIn(TimeEvent event, bool precessionOn, LessonDay revolution);
    LessonDay ApoapsisStep();
    const Extremes& ExtremesOf(bool precessionOn, LessonDay revolution);

    std::array<std::vector<Revolution>, 2> revolutions_;
    // The revolution after the last one walked, as far as it has been walked.
    std::array<std::optional<Revolution>, 2> walking_;
    std::array<std::vector<Extremes>, 2> extremes_;
    std::vector<LessonDay> chartStarts_;
    std::optional<LessonDay> apoapsisStep_;
};
