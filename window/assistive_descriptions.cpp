// Names for screen readers where a control has no caption of its own, and
// descriptions where the caption alone does not say enough.

#include "window/simulation_window.h"

namespace {

void SetAccessibleTexts(QWidget* control, const QString& name, const QString& description = {}) {
    control->setAccessibleName(name);
    control->setAccessibleDescription(description);
}

} // namespace

// Names for screen readers where a control has no caption of its own (panels, pictures,
// the views), and descriptions for the views and for the two "Weiter" buttons.
void SimulationWindow::DescribeForAssistiveTechnology() {
    SetAccessibleTexts(backdrop, tr("Hintergrund"));
    SetAccessibleTexts(orbitSkyPicture, tr("Himmel mit Bahnkurve"));
    SetAccessibleTexts(coordinateSkyPicture, tr("Himmel mit Bahnkurve und Koordinatensystem"));
    SetAccessibleTexts(skyPanel, tr("Himmel"));
    SetAccessibleTexts(plainSkyPicture, tr("Himmel ohne Bahnkurve"));
    SetAccessibleTexts(skyPaintBox, tr("Himmelsansicht"),
                       tr("Himmelsansicht: der Stern auf seiner Bahn um das Schwarze Loch"));
    SetAccessibleTexts(runPanel, tr("Steuerung"));
    SetAccessibleTexts(resumeButton, tr("Weiter"), tr("Setzt die angehaltene Simulation fort"));
    SetAccessibleTexts(datePanel, tr("Datum"));
    SetAccessibleTexts(dateStopResumeButton, tr("Weiter"),
                       tr("Setzt die beim heutigen Datum angehaltene Simulation fort"));
    SetAccessibleTexts(measurementsBox, tr("Messdaten"),
                       tr("Zeigt die gemessenen Positionen und Radialgeschwindigkeiten des "
                          "Sterns in der Himmelsansicht und im Diagramm"));
    SetAccessibleTexts(todayCalendar, tr("Heutiges Datum"));
    SetAccessibleTexts(chartPanel, tr("Radialgeschwindigkeit"));
    SetAccessibleTexts(chartPicture, tr("Leeres Diagramm der Radialgeschwindigkeit"));
    SetAccessibleTexts(chartPaintBox, tr("RV-Kurve"),
                       tr("Radialgeschwindigkeit des Sterns über der Zeit"));
    SetAccessibleTexts(orbitViewPanel, tr("Bahnkurve"));
    SetAccessibleTexts(precessionPanel, tr("Schwarzschild-Präzession"));
    SetAccessibleTexts(titlePanel, tr("Titel"));
    SetAccessibleTexts(titlePicture, tr("Titelbild"),
                       tr("Titelbild mit einer Erklärung des Modells"));
}
