// The commands that change what the window shows: the title page and the simulation,
// the chart, the orbit view, the inverted colours and the measurements.

#include "display/colour_inversion.h"
#include "platform/event_pump.h"
#include "window/simulation_window.h"

void SimulationWindow::ShowSimulation() {
    titlePanel->SetVisible(false);
}

void SimulationWindow::ShowInfo() {
    titlePanel->SetVisible(true);
}

void SimulationWindow::ShowChart() {
    chartPanel->SetVisible(true);
    if (!MeasurementsShown())
        return;
    // Showing the chart repaints it bare; the marks go on once that has happened.
    ProcessMessages();
    chart_->ShowReachedMeasurements();
}

void SimulationWindow::HideChart() {
    chartPanel->SetVisible(false);
}

void SimulationWindow::ShowOrbitView(OrbitView view) {
    sky_->ShowView(view);
}

// The sky's frame is composed afresh, with or without the marks, in each chosen view;
// the chart gets its marks, or is erased with its curve, which the run draws on.
void SimulationWindow::ShowOrHideMeasurements() {
    for (OrbitView view : {OrbitView::Hidden, OrbitView::Shown, OrbitView::WithCoordinates})
        if (OrbitViewChosen(view))
            ShowOrbitView(view);
    if (MeasurementsShown())
        chart_->ShowReachedMeasurements();
    else
        chartPaintBox->Refresh();
}

// "Farbe invertieren": the three sky pictures become their negatives, the star and
// trace colours switch to match, and the current view is redrawn.
void SimulationWindow::InvertColours() {
    CountInversion(state_);
    sky_->InvertPictures();
    // Each view asked at its turn, with a pump first so the plain sky's repaint lands
    // beneath the presented frame; a view chosen during one of the pumps is redrawn
    // as well.
    for (OrbitView view : {OrbitView::WithCoordinates, OrbitView::Shown, OrbitView::Hidden}) {
        if (OrbitViewChosen(view)) {
            ProcessMessages();
            ShowOrbitView(view);
        }
    }
}
