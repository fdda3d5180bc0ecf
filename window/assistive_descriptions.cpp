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
    SetAccessibleTexts(backdrop, QStringLiteral("Hintergrund"));
    SetAccessibleTexts(orbitSkyPicture, QStringLiteral("Himmel mit Bahnkurve"));
    SetAccessibleTexts(coordinateSkyPicture,
                       QStringLiteral("Himmel mit Bahnkurve und Koordinatensystem"));
    SetAccessibleTexts(skyPanel, QStringLiteral("Himmel"));
    SetAccessibleTexts(plainSkyPicture, QStringLiteral("Himmel ohne Bahnkurve"));
    SetAccessibleTexts(
        skyPaintBox, QStringLiteral("Himmelsansicht"),
        QStringLiteral("Himmelsansicht: der Stern auf seiner Bahn um das Schwarze Loch"));
    SetAccessibleTexts(runPanel, QStringLiteral("Steuerung"));
    SetAccessibleTexts(resumeButton, QStringLiteral("Weiter"),
                       QStringLiteral("Setzt die angehaltene Simulation fort"));
    SetAccessibleTexts(datePanel, QStringLiteral("Datum"));
    SetAccessibleTexts(dateStopResumeButton, QStringLiteral("Weiter"),
                       QStringLiteral("Setzt die beim heutigen Datum angehaltene Simulation fort"));
    SetAccessibleTexts(todayCalendar, QStringLiteral("Heutiges Datum"));
    SetAccessibleTexts(chartPanel, QStringLiteral("Radialgeschwindigkeit"));
    SetAccessibleTexts(chartPicture, QStringLiteral("Leeres Diagramm der Radialgeschwindigkeit"));
    SetAccessibleTexts(chartPaintBox, QStringLiteral("RV-Kurve"),
                       QStringLiteral("Radialgeschwindigkeit des Sterns über der Zeit"));
    SetAccessibleTexts(orbitViewPanel, QStringLiteral("Bahnkurve"));
    SetAccessibleTexts(precessionPanel, QStringLiteral("Schwarzschild-Präzession"));
    SetAccessibleTexts(titlePanel, QStringLiteral("Titel"));
    SetAccessibleTexts(titlePicture, QStringLiteral("Titelbild"),
                       QStringLiteral("Titelbild mit einer Erklärung des Modells"));
}
