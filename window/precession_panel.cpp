#include "window/precession_panel.h"

#include "platform/radio_button.h"
#include "window/layout_places.h"
#include "window/panel_building.h"

PrecessionPanel::PrecessionPanel(QWidget* window) : Panel(window) {
    SetUpPanel(*this, panel_colours::Controls, places::PrecessionPanel, "precessionPanel");
    label_ = PlacedLabel(this, tr("Schwarzschild-Präzession"), places::PrecessionLabel,
                         "precessionLabel");
    onButton_ =
        Placed(new RadioButton(this, tr("ein")), places::PrecessionOnButton, "precessionOnButton");
    offButton_ = Placed(new RadioButton(this, tr("aus")), places::PrecessionOffButton,
                        "precessionOffButton");
    offButton_->SetChecked(true);
    SetAccessibleTexts(this, tr("Schwarzschild-Präzession"));
}

void PrecessionPanel::OnChoice(const std::function<void(bool on)>& chosen) {
    onButton_->SetOnClick([chosen] { chosen(true); });
    offButton_->SetOnClick([chosen] { chosen(false); });
}

QList<QWidget*> PrecessionPanel::TabChain() const {
    return {onButton_, offButton_};
}
