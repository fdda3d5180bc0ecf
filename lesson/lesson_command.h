#pragma once

// The commands the user gives the lesson with its controls and keys. A face sends a
// control's command with the control's value (a choice's number, the speed bar's
// position, a check box's new state) to Lesson::Execute.

#include <cstdint>

enum class LessonCommand : std::uint8_t {
    None, // the control gives no command
    ShowSimulation,
    ShowInfo,
    RunOneRevolution,
    RunManyRevolutions,
    Pause,
    Resume,
    Reset,
    InvertColours,
    // "Ende": the face closes its window (the page, which cannot, ends every run).
    End,
    ShowChart,           // 1 shows the chart, 0 hides it
    ChooseOrbitView,     // the OrbitView's number
    SetPrecession,       // 1 on, 0 off
    SetStopAtToday,      // 1 chosen, 0 not
    ShowMeasurements,    // 1 shown, 0 not
    ResumeAfterDateStop, // the date panel's "Weiter"
    SetSpeed,            // the speed bar's position, 0 to 100
    ChooseLanguage,      // the InterfaceLanguage's number
    // A check box of the lesson's own that nothing but the run reads: 1 on, 0 off. The
    // lesson keeps it by its row (Lesson::SwitchOn).
    SetSwitch,
    // The face saves the picture of the sky and the chart.
    SavePicture,
    StepDays,    // days forward, or back when negative
    JumpToEvent, // the TimeEvent's number, negative for the one before
    JumpToToday,
    SetDayInRevolution, // the time bar: days since the shown revolution's periapsis
    // The date field: the face hands its text to Lesson::EnterDate.
    GoToDate,
};
