/*
 * Builds a bevelled panel with a view of the given chart picture and a caption label, and leaves
 * it hidden until a caller shows it.
 */
#include "window/chart_panel.h"

#include "window/layout_places.h"
#include "window/lesson_image_view.h"
#include "window/panel_building.h"

ChartPanel::ChartPanel(QWidget* window, const Image& chart) : BevelledPanel(window) {
    SetUpPanel(*this, places::ChartPanel, "chartPanel");
    // View() dereferences this pointer unchecked, so it must be set here.
    view_ = Placed(new LessonImageView(this, chart), places::ChartView, "chartView");
    PlacedLabel(this, tr("Radialgeschwindigkeit"), places::ChartLabel, "chartLabel");
    setVisible(false);
    SetAccessibleTexts(this, tr("Radialgeschwindigkeit"));
    SetAccessibleTexts(view_, tr("RV-Kurve"), tr("Radialgeschwindigkeit des Sterns über der Zeit"));
}
