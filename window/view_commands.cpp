// The commands that change what the window shows: the title page and the simulation,
// the chart, the orbit view, the inverted colours and the measurements.

#include "display/colour_inversion.h"
#include "platform/event_pump.h"
#include "platform/paint_box.h"
#include "window/chart_panel.h"
#include "window/run_panel.h"
#include "window/simulation_window.h"
#include "window/title_panel.h"

// The sky view shows its last frame at once, the star where it stands, and the focus
// goes to "ein Umlauf", where a lesson begins.
void SimulationWindow::ShowSimulation() {
    titlePanel_->setVisible(false);
    runPanel_->FocusFirstCommand();
    sky_->PresentFrame();
}

void SimulationWindow::ShowInfo() {
    titlePanel_->setVisible(true);
}

void SimulationWindow::ShowChart() {
    chartPanel_->setVisible(true);
    if (!MeasurementsShown())
        return;
    // Showing the chart repaints it bare; the marks go on once that has happened.
    DispatchPendingEvents();
    chart_->ShowReachedMeasurements();
}

void SimulationWindow::HideChart() {
    chartPanel_->setVisible(false);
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
        chartPanel_->View().Refresh();
}

// "Farbe invertieren": the three sky pictures become their negatives, the star and
// trace colours switch to match, and the current view is redrawn.
void SimulationWindow::InvertColours() {
    CountInversion(state_.display);
    sky_->InvertPictures();
    // Each view asked at its turn, with a pump first so the plain sky's repaint lands
    // beneath the presented frame; a view chosen during one of the pumps is redrawn
    // as well.
    for (OrbitView view : {OrbitView::WithCoordinates, OrbitView::Shown, OrbitView::Hidden}) {
        if (OrbitViewChosen(view)) {
            DispatchPendingEvents();
            ShowOrbitView(view);
        }
    }
}
