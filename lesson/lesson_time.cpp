// Time in the user's hand: going to a date, stepping days, jumping to the moments that
// matter, the time bar, and going on from a day a jump left paused.

#include "lesson/date_entry.h"
#include "lesson/lesson.h"
#include "simulation/orbit_constants.h"
#include "simulation/orbit_model.h"

#include <algorithm>
#include <cmath>

LessonDay Lesson::ShownDay() const {
    return static_cast<LessonDay>(
        std::llround(static_cast<double>(model_.currentMjd - orbit::StartMJD)));
}

void Lesson::GoToDay(LessonDay day) {
    if (!RunTimeline::InRange(day))
        return;
    EndRunsForJump(day);
    const std::vector<SkyPixel> trace = ReplayRunTo(day);
    sky_.ShowTrace(trace, display_);
    ComposeFrame();
    Present();
    ChartChanged(chart_.Shown().Box());
    ShowDate();
}

// The model, the chart and the revolution's walk as a run from "Neu" has them on `day`,
// with the choices as they are; returns the pixels the precession trace has marked.
std::vector<SkyPixel> Lesson::ReplayRunTo(LessonDay day) {
    const bool precessionOn = choices_.precessionOn;
    const bool traced = TraceIsRecorded();
    const LessonDay revolution = RunTimeline::RevolutionOf(day);
    const LessonDay revolutionStart = revolution * RunTimeline::DaysPerRevolution;
    const LessonDay chartStart = timeline_.ChartStartOn(day);
    std::vector<SkyPixel> trace;
    if (traced)
        trace = timeline_.TraceBefore(precessionOn, revolution);
    // The chart as it started on the day it last did: at the start, from the start's
    // velocity; on a wrap day, from that day's velocity, one day on.
    ChartChanged(chart_.Clear());
    if (chartStart == 0)
        chart_.Start(RadialVelocityAt(0.0L, ModelState{}.periapsisArgument));
    const RunTimeline::Position position = timeline_.Walk(
        precessionOn, std::min(revolutionStart, std::max(chartStart - 1, 0)), day,
        [&](LessonDay step, const ModelState& model) {
            if (step == chartStart) {
                chart_.Start(model.radialVelocity);
                chart_.AdvanceOneDay();
            } else if (step > chartStart) {
                chart_.Extend(model.radialVelocity, choices_.measurementsShown, model.currentMjd);
                chart_.AdvanceOneDay();
            }
            if (traced && step > revolutionStart)
                trace.push_back({model.starX, model.starY});
        });
    model_ = position.model;
    jumpedWalk_ = position.walk;
    return trace;
}

// Every run ends at its next exit test, as after "Neu", and none waits paused; the run
// panel offers "Weiter" for the revolution the jump leaves paused.
void Lesson::EndRunsForJump(LessonDay day) {
    ++generation_;
    const LessonDay today = RunTimeline::DayOf(host_.Today());
    run_ = RunState{.stopRequested = true, .paused = false, .dateStopArmed = today > day};
    offers_.pauseOffered = false;
    offers_.dateStopResumeEnabled = false;
    offers_.dateEntryRejected = false;
    ReportControls();
}

// On from the jumped day: to the end of its revolution, and beyond while the stop at
// today's date lies ahead. Day 0 and a revolution's last day go on as the one-revolution
// button does.
void Lesson::ResumeJumpedRevolution() {
    const RevolutionWalk walk = *jumpedWalk_;
    if (ShownDay() == 0 || walk.Complete())
        return RunOneRevolution();
    const auto level = depth_.Enter();
    if (!level)
        return;
    jumpedWalk_.reset();
    const std::uint64_t generation = generation_;
    run_.stopRequested = false;
    RunRevolutions(generation, walk);
}

void Lesson::StepDays(std::int32_t days) {
    GoToDay(std::clamp(ShownDay() + days, LessonDay{0}, RunTimeline::LastDay()));
}

void Lesson::JumpToEvent(std::int32_t event) {
    const int kind = std::abs(event);
    if (kind < static_cast<int>(TimeEvent::Periapsis) ||
        kind > static_cast<int>(TimeEvent::LeastVelocity))
        return;
    if (const std::optional<LessonDay> day = timeline_.NextEvent(
            static_cast<TimeEvent>(kind), choices_.precessionOn, ShownDay(), event > 0))
        GoToDay(*day);
}

void Lesson::JumpToToday() {
    GoToDay(RunTimeline::DayOf(host_.Today()));
}

void Lesson::SetDayInRevolution(std::int32_t step) {
    const LessonDay start =
        ShownDay() / RunTimeline::DaysPerRevolution * RunTimeline::DaysPerRevolution;
    GoToDay(std::clamp(start + std::clamp(step, 0, RunTimeline::DaysPerRevolution - 1),
                       LessonDay{0}, RunTimeline::LastDay()));
}

bool Lesson::EnterDate(std::string_view text) {
    const std::optional<CivilDate> date = ReadDateEntry(text, choices_.language);
    if (date && WithinLessonDates(*date)) {
        GoToDay(RunTimeline::DayOf(*date));
        return true;
    }
    offers_.dateEntryRejected = true;
    ReportControls();
    return false;
}

bool Lesson::PrepareJumps(int days) {
    const LessonDay last = RunTimeline::RevolutionOf(RunTimeline::LastDay());
    timeline_.ChartStartOn(0);
    const bool chosenLeft = timeline_.WalkAhead(choices_.precessionOn, last, days);
    return timeline_.WalkAhead(!choices_.precessionOn, last, chosenLeft ? 0 : days) || chosenLeft;
}
