// The commands of the run panel and the title panel. Run commands stay enabled during
// a run: given then, they start a nested run inside the running one's event dispatch.

#include "display/velocity_chart.h"
#include "platform/event_pump.h"
#include "simulation/orbit_constants.h"
#include "simulation/revolution_run.h"
#include "simulation/simulation_state.h"
#include "window/Unit1.h"
#include "window/date_panel.h"

namespace {

void AddPrecessionStepIfOn() {
    if (Form1->RadioButton3->Checked())
        PeriapsisArgument = PeriapsisArgument + orbit::PrecessionStep;
}

// "Pause" and "Weiter" take turns in one place; the keyboard focus stays there, so a
// second key press undoes the first.
void SwapButtons(Button* shown, Button* hidden) {
    const bool hadFocus = shown->hasFocus();
    shown->SetVisible(false);
    hidden->SetVisible(true);
    if (hadFocus)
        hidden->setFocus();
}

} // namespace

void TForm1::Button7Click() {
    const auto level = EnterRunCommand();
    if (!level)
        return;
    ChartTime = 0.0;
    StartChart();
    StopRequested = false;
    AddPrecessionStepIfOn();
    RunRevolution();
}

void TForm1::Button1Click() {
    const auto level = EnterRunCommand();
    if (!level)
        return;
    StartChart();
    StopRequested = false;
    HideDateStopIfUnchecked();
    DayAccumulator = 0.0L;
    ChartTime = 0.0;
    do {
        AddPrecessionStepIfOn();
        RunRevolution();
        ProcessMessages();
    } while (!StopRequested);
}

void TForm1::Button4Click() {
    Paused = true;
    SwapButtons(Button4, Button6);
}

void TForm1::Button6Click() {
    Paused = false;
    SwapButtons(Button6, Button4);
}

void TForm1::Button3Click() {
    Paused = false;
    StopRequested = true;
    close();
}

void TForm1::Button8Click() {
    Panel7->SetVisible(false);
}
void TForm1::Button2Click() {
    Panel7->SetVisible(true);
}
void TForm1::RadioButton6Click() {
    Panel8->SetVisible(true);
}
void TForm1::RadioButton7Click() {
    Panel8->SetVisible(false);
}

// Closing the window, by "Ende" or by the frame's close button, stops every run: the
// window closes once the active runs have unwound, within one day step, and the
// bitmaps outlive every handler that can still draw.
bool TForm1::CloseQuery() {
    Paused = false;
    StopRequested = true;
    if (runCommands_.Depth() == 0)
        return true;
    runCommands_.CloseWhenIdle([this] { close(); });
    return false;
}
