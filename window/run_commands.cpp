// The run panel's commands that start, pause, continue and end runs. They stay enabled
// during a run: given then, a run command starts a nested run inside the running one's
// event dispatch (see RevolutionRun).

#include "window/run_panel.h"
#include "window/simulation_window.h"

void SimulationWindow::RunOneRevolution() {
    run_->RunOneRevolution();
}

void SimulationWindow::RunManyRevolutions() {
    run_->RunManyRevolutions();
}

void SimulationWindow::Pause() {
    run_->Pause();
    runPanel_->OfferResume();
}

void SimulationWindow::Resume() {
    run_->Resume();
    runPanel_->OfferPause();
}

void SimulationWindow::End() {
    run_->RequestStop();
    close();
}

// Closing the window, by "Ende" or by the frame's close button, stops every run: the
// window closes once the active runs have unwound, within one day step, and the
// pictures outlive every handler that can still draw.
bool SimulationWindow::MayCloseNow() {
    return run_->StopForClosing([this] { close(); });
}
