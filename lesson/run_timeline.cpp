/*
 * Works out where a run stands on a given day by stepping the model day by day and keeping the
 * result of each step, separately for precession on and off. All stepping happens in WalkAhead,
 * which finishes revolutions strictly in order, because each starts from the last day of the one
 * before. Lookups of days, traces and extremes go through Walked, which first walks whatever is
 * still needed. The extremes, the apoapsis step and the chart starts are worked out on first
 * request and kept too.
 */
#include "lesson/run_timeline.h"

#include "lesson/date_entry.h"
#include "lesson/date_texts.h"
#include "lesson/velocity_chart.h"
#include "simulation/day_step.h"
#include "simulation/orbit_constants.h"
#include "simulation/orbit_model.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace {

std::size_t Index(bool precessionOn) {
    return precessionOn ? 1 : 0;
}

void AddPrecessionStepIfOn(ModelState& model, bool precessionOn) {
    if (precessionOn)
        model.periapsisArgument = model.periapsisArgument + orbit::PrecessionStep;
}

} // namespace

LessonDay RunTimeline::LastDay() {
    static const LessonDay last = DayOf(LastLessonDate);
    return last;
}

// The date fields show the civil day of the start's MJD plus the days stepped.
LessonDay RunTimeline::DayOf(const CivilDate& date) {
    // Noon less half a day is the date's midnight, and the start is cut to its own midnight, so
    // the difference counts civil days whatever the start's time of day. With a start of 100.7 and
    // a noon of 103.5 the result is 103 − 100 = 3.
    const double noon = CivilDateToNoonMJD(date.day, date.month, date.year);
    return static_cast<LessonDay>(std::lround(noon - 0.5 - std::floor(double{orbit::StartMJD})));
}

// The reference points into a vector that grows with later revolutions, so it holds only until
// another one is completed. `revolution` is used as an index and must not be negative.
const RunTimeline::Revolution& RunTimeline::Walked(bool precessionOn, LessonDay revolution) {
    WalkAhead(precessionOn, revolution, std::numeric_limits<int>::max());
    return revolutions_[Index(precessionOn)][static_cast<std::size_t>(revolution)];
}

// An unfinished revolution stays in walking_ between calls, so small budgets of days add up.
// Completion is tested before the budget: a call whose last day finishes `lastRevolution` returns
// false, and one with `days` at 0 steps nothing and only reports whether work is left.
bool RunTimeline::WalkAhead(bool precessionOn, LessonDay lastRevolution, int days) {
    std::vector<Revolution>& walked = revolutions_[Index(precessionOn)];
    std::optional<Revolution>& walking = walking_[Index(precessionOn)];
    for (;;) {
        if (static_cast<LessonDay>(walked.size()) > lastRevolution)
            return false;
        if (days-- <= 0)
            return true;
        if (!walking) {
            walking.emplace();
            if (walked.empty()) {
                walking->traceBefore = {{orbit::StartColumn, orbit::StartRow}};
            } else {
                const Revolution& previous = walked.back();
                // The model carries over, and the trace grows by the days just finished: 1 pixel
                // before revolution 0, 5860 before revolution 1.
                walking->start = previous.days.back().model;
                walking->traceBefore = previous.traceBefore;
                for (const Position& day : previous.days)
                    walking->traceBefore.push_back({day.model.starX, day.model.starY});
            }
            AddPrecessionStepIfOn(walking->start, precessionOn);
            walking->days.reserve(DaysPerRevolution);
        }
        // A copy, so that the day stored before keeps its own state. The first day takes the
        // revolution's start model and a fresh walk.
        Position at = walking->days.empty() ? Position{walking->start, RevolutionWalk{}}
                                            : walking->days.back();
        DayStepper step(at.model, at.walk);
        step.StepOneDay();
        at.walk = step.Walk();
        walking->days.push_back(at);
        if (at.walk.Complete()) {
            walked.push_back(std::move(*walking));
            // After the move the optional still holds a value, so without the reset the next pass
            // would not set up a new revolution.
            walking.reset();
        }
    }
}

RunTimeline::Position RunTimeline::Walk(bool precessionOn, LessonDay from, LessonDay to,
                                        const Visit& visit) {
    // No step leads to day 0, so no stored day stands for it and At cannot be asked; `visit` is
    // not called either.
    if (to == 0)
        return {};
    for (LessonDay day = from + 1; day < to; ++day)
        visit(day, At(precessionOn, day).model);
    const Position& last = At(precessionOn, to);
    if (to > from)
        visit(to, last.model);
    return last;
}

const RunTimeline::Position& RunTimeline::At(bool precessionOn, LessonDay day) {
    const LessonDay revolution = RevolutionOf(day);
    // Day 5859 is entry 5858 of revolution 0, and day 5860 is entry 0 of revolution 1.
    return Walked(precessionOn, revolution)
        .days[static_cast<std::size_t>(day - 1 - revolution * DaysPerRevolution)];
}

const std::vector<SkyPixel>& RunTimeline::TraceBefore(bool precessionOn, LessonDay revolution) {
    return Walked(precessionOn, revolution).traceBefore;
}

LessonDay RunTimeline::ChartStartOn(LessonDay day) {
    if (chartStarts_.empty()) {
        chartStarts_.push_back(0);
        double time = 0.0;
        // Replays the chart's clock alone, in the order of Extend followed by AdvanceOneDay: the
        // segment of step 1 ends at time 0, before a day is added. A step that wraps sets the time
        // to 0 and still adds its day.
        for (LessonDay step = 1; step <= LastDay(); ++step) {
            if (VelocityChart::WrapsAt(time)) {
                chartStarts_.push_back(step);
                time = 0.0;
            }
            time = VelocityChart::OneDayAfter(time);
        }
    }
    LessonDay start = 0;
    for (const LessonDay wrap : chartStarts_)
        if (wrap <= day)
            start = wrap;
    return start;
}

// The step of a revolution whose anomaly lies nearest to half a turn; the same in every
// revolution, since each walks the same anomalies.
LessonDay RunTimeline::ApoapsisStep() {
    if (!apoapsisStep_) {
        RevolutionWalk walk;
        // Larger than the miss of any anomaly within one turn, which is at most π, so the first
        // step replaces it.
        long double nearest = 10.0L;
        for (LessonDay step = 1; step <= DaysPerRevolution; ++step) {
            const long double miss =
                std::fabs(walk.AdvanceAnomaly() - std::numbers::pi_v<long double>);
            walk.CountDay();
            if (miss < nearest) {
                nearest = miss;
                apoapsisStep_ = step;
            }
        }
    }
    return *apoapsisStep_;
}

const RunTimeline::Extremes& RunTimeline::ExtremesOf(bool precessionOn, LessonDay revolution) {
    std::vector<Extremes>& known = extremes_[Index(precessionOn)];
    // Filled in order without gaps, so that entry n belongs to revolution n.
    while (static_cast<LessonDay>(known.size()) <= revolution) {
        const Revolution& walked = Walked(precessionOn, static_cast<LessonDay>(known.size()));
        Extremes found{1, 1};
        double greatest = -1e300;
        double least = 1e300;
        for (LessonDay step = 1; step <= DaysPerRevolution; ++step) {
            const double velocity =
                walked.days[static_cast<std::size_t>(step - 1)].model.radialVelocity;
            // Strict comparisons keep the earliest of several days with equal velocity.
            if (velocity > greatest) {
                greatest = velocity;
                found.greatest = step;
            }
            if (velocity < least) {
                least = velocity;
                found.least = step;
            }
        }
        known.push_back(found);
    }
    return known[static_cast<std::size_t>(revolution)];
}

std::optional<LessonDay> RunTimeline::EventIn(TimeEvent event, bool precessionOn,
                                              LessonDay revolution) {
    // Turns away revolutions outside the run before anything is walked. An event late in the last
    // revolution can still fall after LastDay; NextEvent drops it.
    if (revolution < 0 || revolution * DaysPerRevolution > LastDay())
        return std::nullopt;
    const LessonDay start = revolution * DaysPerRevolution;
    switch (event) {
    case TimeEvent::Periapsis:
        return start;
    case TimeEvent::Apoapsis:
        return start + ApoapsisStep();
    case TimeEvent::GreatestVelocity:
        return start + ExtremesOf(precessionOn, revolution).greatest;
    case TimeEvent::LeastVelocity:
        return start + ExtremesOf(precessionOn, revolution).least;
    }
    return std::nullopt;
}

std::optional<LessonDay> RunTimeline::NextEvent(TimeEvent event, bool precessionOn, LessonDay day,
                                                bool forward) {
    std::optional<LessonDay> nearest;
    const LessonDay revolution = RevolutionOf(day);
    // A periapsis opens its revolution, but RevolutionOf counts that day to the one before. From
    // day 5859, in revolution 0, the next periapsis is day 11718, the start of revolution 2, hence
    // two ahead. One back is needed when this revolution's event is still to come.
    for (LessonDay r = revolution - 1; r <= revolution + 2; ++r) {
        const std::optional<LessonDay> candidate = EventIn(event, precessionOn, r);
        if (!candidate || !InRange(*candidate))
            continue;
        const bool ahead = forward ? *candidate > day : *candidate < day;
        if (ahead && (!nearest || (forward ? *candidate < *nearest : *candidate > *nearest)))
            nearest = candidate;
    }
    return nearest;
}
