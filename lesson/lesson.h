#pragma once

// The lesson: everything that decides what the user sees, with one method per command.
// It owns the model, the run, the sky view, the chart, the date texts and every
// caption; a face (the Qt window, the web page) shows its images and texts and sends it
// the user's commands. Plain C++, no Qt.
//
// A run is a loop inside the command that started it. At the end of every day step it
// lets the face dispatch all pending input (and waits for more while paused), so every
// other command runs between two whole day steps. A run command given during a run
// therefore starts a nested run inside that dispatch; the outer run goes on when the
// inner one has returned. "Neu" ends every run that is active.

#include "lesson/choices.h"
#include "lesson/controls.h"
#include "lesson/display_state.h"
#include "lesson/interface_language.h"
#include "lesson/lesson_host.h"
#include "lesson/lesson_state.h"
#include "lesson/run_depth.h"
#include "lesson/run_timeline.h"
#include "lesson/sky_view.h"
#include "lesson/velocity_chart.h"
#include "simulation/model_state.h"

#include <bitset>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

class Lesson {
  public:
    // `start` is where the model starts; "Neu" brings back the model's own start values.
    Lesson(LessonHost& host, SkyPictures skyPictures, Image chartPicture,
           const ModelState& start = {});
    Lesson(const Lesson&) = delete;
    Lesson& operator=(const Lesson&) = delete;

    // The simulation as it first shows: the start date and the star on its start pixel,
    // and the sky pictures inverted once (light drawings on a dark sky, a yellow star).
    void StartSimulation();

    // The one-revolution button: one revolution from periapsis. With the stop at today's date
    // chosen and today beyond the revolution's end, the run goes on into the next revolutions until
    // it halts there; "Weiter" then finishes that revolution.
    void RunOneRevolution();
    // "viele Umläufe": revolution after revolution until a stop is requested.
    void RunManyRevolutions();
    void Pause();
    void Resume();
    // "Neu": ends every run without another day step and brings back the start state
    // and look; nothing is left to resume.
    void Reset();
    // "Ende": clears the pause and asks every active run to stop at its next exit test.
    void RequestStop();
    // Stops every run. Returns true if none is active; otherwise refuses new runs and
    // calls `close` once the active runs have unwound, within one day step.
    bool StopForClosing(std::function<void()> close);

    void ShowSimulation();
    void ShowInfo();
    void ShowChart(bool shown);
    void ChooseOrbitView(OrbitView view);
    void SetPrecession(bool on);
    // The invert button: the sky pictures become their negatives, the star and trace
    // colours switch to match, and the current view is drawn again.
    void InvertColours();
    // The measurements box: the measured positions and velocities appear or go.
    void ShowMeasurements(bool shown);
    void SetStopAtToday(bool chosen);
    // The date panel's "Weiter": the halted run goes on, and the stop is gone for good.
    void ResumeAfterDateStop();
    void SetSpeed(std::int32_t position);
    // The sky and the chart drawn at `scale`: the face hands the sky pictures and the
    // chart picture drawn at that scale (at 1 × the built-in ones), which become the
    // backgrounds "Neu" restores. The trace, the inversion, the curve, the marks and the
    // star are drawn on them as they stood, and both images are reported changed. The
    // simulation and a run go on as they were. Throws std::invalid_argument for a scale
    // outside DrawingScale's range or pictures not of the 1 × pictures' size at `scale`,
    // and then changes nothing.
    void SetScale(double scale, SkyPictures skyPictures, Image chartPicture);
    double Scale() const { return sky_.Scale().Factor(); }

    // Time in the user's hand. Each jump ends every run as "Neu" does and shows the day
    // exactly as a run from "Neu" with the current choices, halted on that day, shows it;
    // the lesson is then a revolution paused there, which "Weiter" runs on to its end.
    // The choices stay as they are; the stop at today's date is armed while today lies
    // ahead. A day outside the lesson's range (4.5.2002 to 31.12.2199) changes nothing.
    void GoToDay(LessonDay day);
    // Steps `days` days forward (or back, when negative), as far as the range allows.
    void StepDays(std::int32_t days);
    // The nearest `event` after the day shown, or before it when `event` is negative
    // (TimeEvent's number).
    void JumpToEvent(std::int32_t event);
    void JumpToToday();
    // The time bar: the day `step` of the shown revolution, counted from its periapsis.
    void SetDayInRevolution(std::int32_t step);
    // The date the user typed, in the language's usual form; returns whether it named a
    // day in the range, and shows the message of the accepted range and form if not.
    bool EnterDate(std::string_view text);
    // Days since the start, of the date shown.
    LessonDay ShownDay() const;
    // Works out `days` more days of what a jump may need (the revolutions to 31.12.2199,
    // with the precession as chosen first, then as not); returns whether any is left.
    // For a face's idle moments: a first jump into a revolution then steps nothing.
    bool PrepareJumps(int days);
    // Whether a jump has left a revolution paused that "Weiter" runs on.
    bool JumpedRevolutionWaits() const { return jumpedWalk_.has_value(); }

    // The command of a control or key, with the control's value (a choice's number, the
    // speed bar's position, a check box's new state). "Ende" requests a stop here; the
    // desktop closes its window instead. Saving the picture is the face's.
    void Execute(LessonCommand command, std::int32_t value = 0);
    // The command of the control of the table's row `row`, with its value.
    void Operate(std::size_t row, std::int32_t value);
    // Whether the check box of row `row` (command SetSwitch) is ticked; "Neu" leaves it.
    bool SwitchOn(std::size_t row) const { return switches_.test(row); }
    // The language of every text and picture; the face draws the pictures in it and
    // hands them over with SetScale.
    void ChooseLanguage(InterfaceLanguage language);

    // What the control of the table's row `row` (controls::Rows) shows now.
    ControlState StateOf(std::size_t row) const;
    // Whether a key of that row presses its control now: the control is shown and can
    // be used, the title page is not shown, and a key that starts a revolution acts
    // only while none is active.
    bool KeyAccepted(std::size_t row) const;

    const Choices& CurrentChoices() const { return choices_; }
    const ControlOffers& Offers() const { return offers_; }
    const DateTexts& Date() const { return date_; }
    const ModelState& Model() const { return model_; }
    const DisplayState& Display() const { return display_; }
    const RunState& Run() const { return run_; }
    const SkyView& Sky() const { return sky_; }
    const VelocityChart& Chart() const { return chart_; }
    // How many runs are active right now, each nested in the previous one's dispatch.
    int ActiveRuns() const { return depth_.Depth(); }
    // Whether a revolution runs or waits paused, other than one that is only unwinding
    // after "Neu" or a stop request has ended it.
    bool RevolutionActive() const { return ActiveRuns() > 0 && !run_.stopRequested; }

  private:
    // One revolution from periapsis: day steps until 16.052 simulated years have passed
    // or the run has ended.
    void RunRevolution(std::uint64_t generation, RevolutionWalk walk = {});
    // Revolutions from where `walk` stands, on until the stop at today's date, if chosen,
    // has halted the run.
    void RunRevolutions(std::uint64_t generation, RevolutionWalk walk);
    void ResumeJumpedRevolution();
    void EndRunsForJump(LessonDay day);
    std::vector<SkyPixel> ReplayRunTo(LessonDay day);
    bool RunEnded(std::uint64_t generation) const;
    void WaitWhilePaused();
    void AddPrecessionStepIfOn();
    void StartChart();
    void ExtendChart();
    void ShowDate();
    void ShowNextDay();
    void OfferPause();
    bool TraceIsRecorded() const;
    static std::array<ControlState, controls::RowCount> StartStates();
    static std::bitset<controls::RowCount> StartSwitches();
    void DrawStar();
    void ComposeFrame();
    void MoveStar();
    void Present();
    void ShowView(OrbitView view);
    void ShowStartPosition();
    void ChartChanged(const PixelBox& area);
    // Reports the controls whose state differs from what was reported last.
    void ReportControls();

    LessonHost& host_;
    Choices choices_;
    ControlOffers offers_;
    DateTexts date_;
    CivilDate shownDate_{};
    ModelState model_;
    DisplayState display_;
    RunState run_;
    SkyView sky_;
    VelocityChart chart_;
    RunDepth depth_;
    // What the face was last told each control shows: what it shows at start.
    std::array<ControlState, controls::RowCount> reported_ = StartStates();
    std::bitset<controls::RowCount> switches_ = StartSwitches();
    RunTimeline timeline_;
    // Where the revolution a jump left paused stands, until a run goes on from there or
    // another run or "Neu" takes over.
    std::optional<RevolutionWalk> jumpedWalk_;
    // Counts the resets: a run ends at its next exit test once the count has moved on
    // since it started.
    std::uint64_t generation_ = 0;
};
