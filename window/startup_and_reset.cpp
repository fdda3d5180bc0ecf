// The first activation and "Neu".

#include "platform/event_pump.h"
#include "window/simulation_window.h"

// The date is set before the first pump, so events handled there already find the start day.
void SimulationWindow::ShowStartOfSimulation() {
    state_.currentMjd = orbit::StartMJD;
    ProcessMessages();
    dates_->ShowDate(static_cast<double>(state_.currentMjd));
    sky_->ShowStartPosition();
    ProcessMessages();
    invertButton->Click();
}

void SimulationWindow::Reset() {
    measurementsBox->SetChecked(false);
    chartPaintBox->Refresh();
    state_.StartOver();
    dates_->Reset();
    sky_->RestoreBackgrounds();
    // Each view asked at its turn.
    for (OrbitView view : {OrbitView::Hidden, OrbitView::Shown, OrbitView::WithCoordinates})
        if (OrbitViewChosen(view))
            sky_->ShowViewWithoutStar(view);
    // The chosen view was just drawn without the star, so the star's start position has to follow
    // it.
    sky_->ShowStartPosition();
    ProcessMessages();
    // Goes through the button, so its click handlers run.
    invertButton->Click();
}
