// What each control of the table shows at every moment, the commands the controls and
// keys send, and the report of the controls that have changed.

#include "lesson/lesson.h"

#include <algorithm>

namespace {

// The number form of a two-way state, so that it can be compared with a row's value, as `chosen`
// in StateOf does.
std::int32_t Flag(bool on) {
    return on ? 1 : 0;
}

// The rows whose state is not their command's, found once at compile time: the report
// asks every row's state on every day step.
constexpr std::size_t TitlePanel = controls::IndexOf("titlePanel");
constexpr std::size_t ChartPanel = controls::IndexOf("chartPanel");
constexpr std::size_t SkyLegend = controls::IndexOf("skyLegend");
constexpr std::size_t ChartLegend = controls::IndexOf("chartLegend");
constexpr std::size_t DayField = controls::IndexOf("dayField");
constexpr std::size_t MonthField = controls::IndexOf("monthField");
constexpr std::size_t YearField = controls::IndexOf("yearField");
constexpr std::size_t DateEntryMessage = controls::IndexOf("dateEntryMessage");

} // namespace

// Turns a command into the call of its method. The value is passed on only where a command takes
// one, and for an on/off command anything but 0 counts as on. The call may come from inside a
// running revolution's input dispatch, so the method then runs nested in that run.
void Lesson::Execute(LessonCommand command, std::int32_t value) {
    switch (command) {
    // These do nothing here. SetSwitch needs its row, which this method isn't given, so Operate
    // handles it; a typed date is text and goes to EnterDate.
    case LessonCommand::None:
    case LessonCommand::SavePicture:
    case LessonCommand::SetSwitch:
    case LessonCommand::GoToDate:
        return;
    case LessonCommand::StepDays:
        return StepDays(value);
    case LessonCommand::JumpToEvent:
        return JumpToEvent(value);
    case LessonCommand::JumpToToday:
        return JumpToToday();
    case LessonCommand::SetDayInRevolution:
        return SetDayInRevolution(value);
    case LessonCommand::ShowSimulation:
        return ShowSimulation();
    case LessonCommand::ShowInfo:
        return ShowInfo();
    case LessonCommand::RunOneRevolution:
        return RunOneRevolution();
    case LessonCommand::RunManyRevolutions:
        return RunManyRevolutions();
    case LessonCommand::Pause:
        return Pause();
    case LessonCommand::Resume:
        return Resume();
    case LessonCommand::Reset:
        return Reset();
    case LessonCommand::InvertColours:
        return InvertColours();
    case LessonCommand::End:
        return RequestStop();
    case LessonCommand::ShowChart:
        return ShowChart(value != 0);
    case LessonCommand::ChooseOrbitView:
        // The clamp keeps the index within 0 to 2: a value of -1 picks the first view, 7 the
        // third.
        return ChooseOrbitView(OrbitViews[std::clamp(value, 0, 2)]);
    case LessonCommand::SetPrecession:
        return SetPrecession(value != 0);
    case LessonCommand::SetStopAtToday:
        return SetStopAtToday(value != 0);
    case LessonCommand::ShowMeasurements:
        return ShowMeasurements(value != 0);
    case LessonCommand::ResumeAfterDateStop:
        return ResumeAfterDateStop();
    case LessonCommand::SetSpeed:
        return SetSpeed(value);
    case LessonCommand::ChooseLanguage:
        // Any number but 1 chooses German. StateOf compares the enum's own number with the row's
        // value, so English must keep the number 1 for its row to show as chosen.
        return ChooseLanguage(value == 1 ? InterfaceLanguage::English : InterfaceLanguage::German);
    }
}

// The way in for a control known by its row. A row beyond the table is ignored, so StateOf and the
// switches are never reached with one from here.
void Lesson::Operate(std::size_t row, std::int32_t value) {
    if (row >= controls::RowCount)
        return;
    const ControlRow& control = controls::Rows[row];
    // A button sends what its row gives it: the days of a step, the event of a jump.
    if (control.kind == ControlKind::Button)
        value = control.value;
    if (control.command != LessonCommand::SetSwitch)
        return Execute(control.command, value);
    // The row's index is also its bit. The bit is set before the report, because StateOf reads it
    // to find what has changed.
    switches_.set(row, value != 0);
    ReportControls();
}

void Lesson::ChooseLanguage(InterfaceLanguage language) {
    choices_.language = language;
    ReportControls();
}

// Works the state out afresh from the choices, offers, switches and shown date. The row's command
// decides first, then the row itself, then its kind. Fields left out of a result keep
// ControlState's defaults. The row must be below RowCount; this isn't checked here.
ControlState Lesson::StateOf(std::size_t row) const {
    const ControlRow& control = controls::Rows[row];
    // For a choice made of several rows: the row holding the current number gets 1, the others 0.
    // With the chart shown, a ShowChart row of value 1 gives 1 and one of value 0 gives 0.
    const auto chosen = [&](std::int32_t current) {
        return ControlState{.value = Flag(current == control.value)};
    };
    switch (control.command) {
    // Pause and Resume read the same flag in opposite senses, so exactly one of the two is shown.
    case LessonCommand::Pause:
        return {.shown = offers_.pauseOffered};
    case LessonCommand::Resume:
        return {.shown = !offers_.pauseOffered};
    case LessonCommand::ResumeAfterDateStop:
        return {.shown = offers_.dateStopResumeOffered, .enabled = offers_.dateStopResumeEnabled};
    case LessonCommand::SetStopAtToday:
        return {.shown = offers_.dateStopOffered, .value = Flag(choices_.stopAtToday)};
    case LessonCommand::ShowMeasurements:
        return {.value = Flag(choices_.measurementsShown)};
    case LessonCommand::SetSpeed:
        return {.value = choices_.speed};
    case LessonCommand::ShowChart:
        return chosen(Flag(choices_.chartShown));
    case LessonCommand::ChooseOrbitView:
        return chosen(static_cast<std::int32_t>(choices_.orbitView));
    case LessonCommand::SetPrecession:
        return chosen(Flag(choices_.precessionOn));
    case LessonCommand::ChooseLanguage:
        return chosen(static_cast<std::int32_t>(choices_.language));
    case LessonCommand::SetSwitch:
        return {.value = Flag(switches_.test(row))};
    case LessonCommand::SetDayInRevolution:
        // The remainder is the day's place within its revolution: a revolution's last day gives
        // DaysPerRevolution - 1, the day after it 0.
        return {.value = ShownDay() % RunTimeline::DaysPerRevolution};
    default:
        break;
    }
    // Reached only by rows whose command settled nothing above.
    switch (row) {
    case SkyLegend:
    case ChartLegend:
        return {.shown = choices_.measurementsShown};
    // Must come before the general rule for panels below, which would disable the title panel just
    // while it is shown.
    case TitlePanel:
        return {.shown = offers_.titlePageShown};
    case ChartPanel:
        return {.shown = choices_.chartShown, .enabled = !offers_.titlePageShown};
    case DayField:
        return {.value = shownDate_.day};
    case MonthField:
        return {.value = shownDate_.month};
    case YearField:
        return {.value = shownDate_.year};
    case DateEntryMessage:
        return {.shown = offers_.dateEntryRejected};
    default:
        break;
    }
    if (control.kind == ControlKind::Panel)
        // The panels beneath the title page take no input while it covers them.
        return {.enabled = !offers_.titlePageShown};
    return {};
}

// Decides from the state as it is now, not as last reported, so a key can't act on a control that
// has just been hidden or disabled.
bool Lesson::KeyAccepted(std::size_t row) const {
    const ControlRow& control = controls::Rows[row];
    const ControlState state = StateOf(row);
    // The title page is tested separately because StateOf disables the panels beneath it, not the
    // controls on them. A key that starts a revolution is also refused while one is active.
    return control.HasKeys() && state.shown && state.enabled && !offers_.titlePageShown &&
           !(control.startsARevolution && RevolutionActive());
}

std::array<ControlState, controls::RowCount> Lesson::StartStates() {
    std::array<ControlState, controls::RowCount> states;
    std::transform(std::begin(controls::Rows), std::end(controls::Rows), states.begin(),
                   [](const ControlRow& row) { return row.start; });
    return states;
}

std::bitset<controls::RowCount> Lesson::StartSwitches() {
    std::bitset<controls::RowCount> switches;
    // Only SetSwitch rows can have their bit set; a row of another command keeps 0 even when its
    // start value isn't 0.
    for (std::size_t row = 0; row < controls::RowCount; ++row)
        switches.set(row, controls::Rows[row].command == LessonCommand::SetSwitch &&
                              controls::Rows[row].start.value != 0);
    return switches;
}

// Compares every row with what was last reported and tells the host of the differences in one
// call. When pauseOffered turns false, for instance, the Pause and Resume rows go out together.
void Lesson::ReportControls() {
    ControlSet changed;
    for (std::size_t row = 0; row < controls::RowCount; ++row) {
        const ControlState state = StateOf(row);
        if (state != reported_[row]) {
            // Stored before the host is called, so a report made from within that call doesn't
            // repeat the same change.
            reported_[row] = state;
            changed.set(row);
        }
    }
    if (changed.any())
        host_.ControlsChanged(changed);
}
// The bar's highest position must match the largest remainder StateOf can give it and the upper
// limit SetDayInRevolution clamps to.
static_assert(controls::Row("timeBar").maximum == RunTimeline::DaysPerRevolution - 1);
