#include "window/orbit_view_panel.h"

#include "platform/radio_button.h"
#include "window/layout_places.h"
#include "window/panel_building.h"

OrbitViewPanel::OrbitViewPanel(QWidget* window) : Panel(window) {
    SetUpPanel(*this, panel_colours::Controls, places::OrbitViewPanel, "orbitViewPanel");
    label_ = PlacedLabel(this, tr("Bahnkurve"), places::OrbitViewLabel, "orbitViewLabel");
    hiddenButton_ = Placed(new RadioButton(this, tr("unsichtbar")), places::OrbitHiddenButton,
                           "orbitHiddenButton");
    hiddenButton_->SetChecked(true);
    shownButton_ =
        Placed(new RadioButton(this, tr("sichtbar")), places::OrbitShownButton, "orbitShownButton");
    withCoordinatesButton_ =
        Placed(new RadioButton(this, tr("sichtbar mit Koordinatensystem")),
               places::OrbitWithCoordinatesButton, "orbitWithCoordinatesButton");
    SetAccessibleTexts(this, tr("Bahnkurve"));
}

void OrbitViewPanel::OnChoice(const std::function<void(OrbitView)>& show) {
    for (OrbitView view : {OrbitView::Hidden, OrbitView::Shown, OrbitView::WithCoordinates})
        Button(view).SetOnClick([show, view] { show(view); });
}

QList<QWidget*> OrbitViewPanel::TabChain() const {
    return {hiddenButton_, shownButton_, withCoordinatesButton_};
}

RadioButton& OrbitViewPanel::Button(OrbitView view) const {
    switch (view) {
    case OrbitView::Hidden:
        return *hiddenButton_;
    case OrbitView::Shown:
        return *shownButton_;
    case OrbitView::WithCoordinates:
        break;
    }
    return *withCoordinatesButton_;
}
