/*
 * Builds the title panel from a picture, a credit line and a button; the picture and button are
 * kept for the accessors, the credit only as a local.
 */
#include "window/title_panel.h"

#include "platform/fonts.h"
#include "window/layout_places.h"
#include "window/panel_building.h"

TitlePanel::TitlePanel(QWidget* window) : BevelledPanel(window) {
    SetUpPanel(*this, places::TitlePanel, "titlePanel");
    picture_ = Placed(new QLabel(this), places::TitlePicture, "titlePicture");
    picture_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QLabel* credit =
        PlacedLabel(this, tr("Orvani-Projekt 2020"), places::CreditLabel, "creditLabel");
    // The font comes before the fit, because the text's extent depends on it.
    credit->setFont(DesignFont(false));
    FitToText(*credit);
    simulationButton_ =
        Placed(NewButton(tr("Simulation"), this), places::SimulationButton, "simulationButton");
    SetAccessibleTexts(this, tr("Titel"));
    SetAccessibleTexts(picture_, tr("Titelbild"), tr("Titelbild mit einer Erklärung des Modells"));
}
