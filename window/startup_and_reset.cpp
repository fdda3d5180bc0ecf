// The first activation and "Neu".

#include "platform/event_pump.h"
#include "platform/paint_box.h"
#include "window/chart_panel.h"
#include "window/date_panel.h"
#include "window/simulation_window.h"

void SimulationWindow::ShowStartOfSimulation() {
    state_.model.currentMjd = orbit::StartMJD;
    DispatchPendingEvents();
    datePanel_->ShowDate(static_cast<double>(state_.model.currentMjd));
    sky_->ShowStartPosition();
    DispatchPendingEvents();
    InvertColours();
}

void SimulationWindow::Reset() {
    chartPanel_->View().Refresh();
    state_.StartOver();
    datePanel_->Reset();
    sky_->RestoreBackgrounds();
    // View by view, as the sky view composes its frame: the chosen view shows its
    // restored background, without the star until the start position is drawn.
    for (OrbitView view : {OrbitView::Hidden, OrbitView::Shown, OrbitView::WithCoordinates})
        if (OrbitViewChosen(view))
            sky_->ShowViewWithoutStar(view);
    sky_->ShowStartPosition();
    DispatchPendingEvents();
    InvertColours();
}
