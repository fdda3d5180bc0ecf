#include "window/chart_panel.h"

#include "platform/image_control.h"
#include "platform/paint_box.h"
#include "window/layout_places.h"
#include "window/panel_building.h"

ChartPanel::ChartPanel(QWidget* window) : Panel(window) {
    SetUpPanel(*this, panel_colours::Controls, places::ChartPanel, "chartPanel");
    picture_ = Placed(new ImageControl(this), places::ChartView, "chartPicture");
    view_ = Placed(new PaintBox(this), places::ChartView, "chartPaintBox");
    label_ = PlacedLabel(this, tr("Radialgeschwindigkeit"), places::ChartLabel, "chartLabel");
    setVisible(false);
    SetAccessibleTexts(this, tr("Radialgeschwindigkeit"));
    SetAccessibleTexts(picture_, tr("Leeres Diagramm der Radialgeschwindigkeit"));
    SetAccessibleTexts(view_, tr("RV-Kurve"), tr("Radialgeschwindigkeit des Sterns über der Zeit"));
}
