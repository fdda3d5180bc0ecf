// The run panel's commands that start, pause, continue and end runs. They stay enabled
// during a run: given then, a run command starts a nested run inside the running one's
// event dispatch (see RevolutionRun).

#include "window/simulation_window.h"

namespace {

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

void SimulationWindow::RunOneRevolution() {
    run_->RunOneRevolution();
}

void SimulationWindow::RunManyRevolutions() {
    run_->RunManyRevolutions();
}

void SimulationWindow::Pause() {
    run_->Pause();
    SwapButtons(pauseButton, resumeButton);
}

void SimulationWindow::Resume() {
    run_->Resume();
    SwapButtons(resumeButton, pauseButton);
}

// A starting revolution and the date panel's "Weiter" release the pause as well; the
// run panel then offers "Pause", as that is what pressing it does now.
void SimulationWindow::OfferPause() {
    if (resumeButton->Visible())
        SwapButtons(resumeButton, pauseButton);
}

void SimulationWindow::End() {
    run_->RequestStop();
    close();
}

// Closing the window, by "Ende" or by the frame's close button, stops every run: the
// window closes once the active runs have unwound, within one day step, and the
// pictures outlive every handler that can still draw.
bool SimulationWindow::CloseQuery() {
    return run_->StopForClosing([this] { close(); });
}
