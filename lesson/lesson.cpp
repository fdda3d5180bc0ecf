#include "lesson/lesson.h"

#include "lesson/colour_inversion.h"
#include "lesson/date_texts.h"
#include "lesson/drawing.h"
#include "simulation/day_step.h"
#include "simulation/orbit_constants.h"
#include "simulation/orbit_model.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <utility>

Lesson::Lesson(LessonHost& host, SkyPictures skyPictures, Image chartPicture,
               const ModelState& start)
    : host_(host), model_(start), sky_(std::move(skyPictures)), chart_(std::move(chartPicture)) {}

void Lesson::StartSimulation() {
    model_.currentMjd = orbit::StartMJD;
    host_.DispatchPendingInput();
    ShowDate();
    ShowStartPosition();
    host_.DispatchPendingInput();
    InvertColours();
}

void Lesson::RunOneRevolution() {
    const auto level = depth_.Enter();
    if (!level)
        return;
    jumpedWalk_.reset();
    const std::uint64_t generation = generation_;
    StartChart();
    run_.stopRequested = false;
    AddPrecessionStepIfOn();
    RunRevolutions(generation, RevolutionWalk{});
}

void Lesson::RunRevolutions(std::uint64_t generation, RevolutionWalk walk) {
    RunRevolution(generation, walk);
    // A stop at today's date that lies beyond this revolution's end is still ahead.
    while (choices_.stopAtToday && run_.dateStopArmed && !RunEnded(generation)) {
        AddPrecessionStepIfOn();
        RunRevolution(generation);
    }
}

void Lesson::RunManyRevolutions() {
    const auto level = depth_.Enter();
    if (!level)
        return;
    jumpedWalk_.reset();
    const std::uint64_t generation = generation_;
    StartChart();
    run_.stopRequested = false;
    if (!choices_.stopAtToday) {
        offers_.dateStopOffered = false;
        offers_.dateStopResumeOffered = false;
        ReportControls();
    }
    do {
        AddPrecessionStepIfOn();
        RunRevolution(generation);
        host_.DispatchPendingInput();
    } while (!RunEnded(generation));
}

void Lesson::Pause() {
    run_.paused = true;
    offers_.pauseOffered = false;
    ReportControls();
}

void Lesson::Resume() {
    if (jumpedWalk_)
        return ResumeJumpedRevolution();
    run_.paused = false;
    OfferPause();
}

void Lesson::Reset() {
    ChartChanged(chart_.Clear());
    ++generation_;
    jumpedWalk_.reset();
    model_ = ModelState{};
    display_ = DisplayState{};
    run_ = RunState{.stopRequested = true};
    // The views, the chart and the measurements stay as chosen; the stop at today's date is
    // offered anew, unticked.
    choices_.stopAtToday = false;
    offers_.pauseOffered = true;
    offers_.dateStopOffered = true;
    offers_.dateStopResumeOffered = true;
    offers_.dateStopResumeEnabled = false;
    offers_.dateEntryRejected = false;
    ReportControls();
    ShowDate();
    sky_.RestoreBackgrounds();
    // The chosen view shows its restored background, without the star until the start
    // position is drawn.
    sky_.DrawBackground(choices_.orbitView, choices_.measurementsShown, model_.currentMjd,
                        display_.invertCount);
    Present();
    ShowStartPosition();
    host_.DispatchPendingInput();
    InvertColours();
}

void Lesson::RequestStop() {
    run_.paused = false;
    run_.stopRequested = true;
}

bool Lesson::StopForClosing(std::function<void()> close) {
    RequestStop();
    if (depth_.Depth() == 0)
        return true;
    depth_.CloseWhenIdle(std::move(close));
    return false;
}

void Lesson::ShowSimulation() {
    offers_.titlePageShown = false;
    ReportControls();
    host_.ImageChanged(LessonImage::Sky, sky_.Shown().Box());
}

void Lesson::ShowInfo() {
    offers_.titlePageShown = true;
    ReportControls();
}

// The chart keeps its curve and marks while it is hidden, and shows them again.
void Lesson::ShowChart(bool shown) {
    choices_.chartShown = shown;
    ReportControls();
}

void Lesson::ChooseOrbitView(OrbitView view) {
    choices_.orbitView = view;
    ReportControls();
    ShowView(view);
}

void Lesson::SetPrecession(bool on) {
    choices_.precessionOn = on;
    ReportControls();
}

void Lesson::InvertColours() {
    CountInversion(display_);
    sky_.InvertPictures();
    // The chosen view asked at each turn, with a dispatch first: a view chosen during
    // one of the dispatches is drawn as well.
    for (OrbitView view : {OrbitView::WithCoordinates, OrbitView::Shown, OrbitView::Hidden}) {
        if (choices_.orbitView == view) {
            host_.DispatchPendingInput();
            ShowView(view);
        }
    }
}

// The sky's frame is composed afresh, with or without the marks; the chart gets its
// marks, or loses them and keeps its curve.
void Lesson::ShowMeasurements(bool shown) {
    choices_.measurementsShown = shown;
    ReportControls();
    ShowView(choices_.orbitView);
    ChartChanged(shown ? chart_.ShowReachedMarks(model_.currentMjd) : chart_.RemoveMarks());
}

void Lesson::SetStopAtToday(bool chosen) {
    choices_.stopAtToday = chosen;
    ReportControls();
}

void Lesson::ResumeAfterDateStop() {
    run_.paused = false;
    run_.dateStopArmed = false;
    offers_.dateStopResumeOffered = false;
    offers_.dateStopOffered = false;
    OfferPause();
}

void Lesson::SetSpeed(std::int32_t position) {
    choices_.speed = std::clamp(position, 0, 100);
    ReportControls();
}

void Lesson::SetScale(double scale, SkyPictures skyPictures, Image chartPicture) {
    const DrawingScale drawing(scale);
    if (!sky_.Fits(drawing, skyPictures) || !chart_.Fits(drawing, chartPicture))
        throw std::invalid_argument("pictures not drawn at the scale asked for");
    sky_.SetScale(drawing, std::move(skyPictures), display_);
    ChartChanged(chart_.SetScale(drawing, std::move(chartPicture)));
    // The frame as it stood, without marking the trace again: the star's pixel is in the
    // trace only if a day step or a view put it there.
    sky_.DrawBackground(choices_.orbitView, choices_.measurementsShown, model_.currentMjd,
                        display_.invertCount);
    sky_.DrawStar(model_, display_, false);
    Present();
}

void Lesson::RunRevolution(std::uint64_t generation, RevolutionWalk walk) {
    run_.paused = false;
    OfferPause();
    DayStepper days(model_, walk);
    // The first day step composes the whole frame; after it only a star that has moved
    // is drawn anew.
    bool composed = false;
    for (;;) {
        host_.Pace(choices_.speed);
        days.StepOneDay();
        ExtendChart();
        if (!composed)
            ComposeFrame();
        else if (sky_.StarMoved(model_))
            MoveStar();
        composed = true;
        chart_.AdvanceOneDay();
        ShowNextDay();
        if (choices_.measurementsShown && sky_.ReachedMarksChanged(model_.currentMjd))
            ComposeFrame();
        Present();
        WaitWhilePaused();
        if (days.Complete() || RunEnded(generation))
            return;
    }
}

bool Lesson::RunEnded(std::uint64_t generation) const {
    return run_.stopRequested || generation != generation_;
}

void Lesson::WaitWhilePaused() {
    host_.DispatchPendingInput();
    while (run_.paused)
        host_.WaitForInput();
    host_.DispatchPendingInput();
}

void Lesson::AddPrecessionStepIfOn() {
    if (choices_.precessionOn)
        model_.periapsisArgument = model_.periapsisArgument + orbit::PrecessionStep;
}

void Lesson::StartChart() {
    model_.radialVelocity = RadialVelocityAt(0.0L, model_.periapsisArgument);
    chart_.Start(model_.radialVelocity);
}

void Lesson::ExtendChart() {
    ChartChanged(
        chart_.Extend(model_.radialVelocity, choices_.measurementsShown, model_.currentMjd));
}

// An overflow in the date arithmetic is raised before any text changes: the fields then
// keep the last date shown.
void Lesson::ShowDate() {
    const CivilDate shown = MJDToCivilDate(static_cast<double>(model_.currentMjd));
    date_ = DateTextsOf(shown);
    shownDate_ = shown;
    ReportControls();
}

// Shows the date a day step has just advanced to, and halts the run (sets the pause) on
// the first day step that reaches today's date while the stop is chosen and armed.
void Lesson::ShowNextDay() {
    ShowDate();
    if (!choices_.stopAtToday)
        return;
    // Noon of today, so this passes from the day shown equal to today on.
    const long double dayBeforeTodayNoon =
        static_cast<long double>(NoonMjdOf(host_.Today())) - 1.0L;
    if (model_.currentMjd >= dayBeforeTodayNoon && run_.dateStopArmed) {
        run_.dateStopArmed = false;
        offers_.dateStopResumeEnabled = true;
        run_.paused = true;
        ReportControls();
    }
}

void Lesson::OfferPause() {
    offers_.pauseOffered = true;
    ReportControls();
}

bool Lesson::TraceIsRecorded() const {
    return choices_.orbitView != OrbitView::Hidden && choices_.precessionOn;
}

void Lesson::DrawStar() {
    sky_.DrawStar(model_, display_, TraceIsRecorded());
}

// The chosen view's background covers the whole frame, the previous disc included.
void Lesson::ComposeFrame() {
    sky_.DrawBackground(choices_.orbitView, choices_.measurementsShown, model_.currentMjd,
                        display_.invertCount);
    DrawStar();
}

// The disc from where the frame has it to where the model has it now, the frame
// otherwise as it was.
void Lesson::MoveStar() {
    sky_.EraseStar(choices_.orbitView, choices_.measurementsShown, display_.invertCount);
    DrawStar();
}

void Lesson::Present() {
    host_.ImageChanged(LessonImage::Sky, sky_.Present());
}

void Lesson::ShowView(OrbitView view) {
    sky_.DrawBackground(view, choices_.measurementsShown, model_.currentMjd, display_.invertCount);
    DrawStar();
    Present();
}

// The star back on its start pixel, drawn onto whatever the frame holds.
void Lesson::ShowStartPosition() {
    model_.starX = orbit::StartColumn;
    model_.starY = orbit::StartRow;
    model_.starColumn = orbit::StartColumn;
    model_.starRow = orbit::StartRow;
    DrawStar();
    host_.DispatchPendingInput();
    Present();
}

void Lesson::ChartChanged(const PixelBox& area) {
    if (!IsEmpty(area))
        host_.ImageChanged(LessonImage::Chart, area);
}
