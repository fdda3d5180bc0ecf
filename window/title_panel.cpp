#include "window/title_panel.h"

#include "platform/button.h"
#include "platform/fonts.h"
#include "platform/label.h"
#include "window/layout_places.h"
#include "window/panel_building.h"

#include <QLabel>

TitlePanel::TitlePanel(QWidget* window) : Panel(window) {
    // Under the theme the title panel shows the theme's face, and the credit line its
    // text colour, as every panel does.
    SetUpPanel(*this, panel_colours::Title, places::TitlePanel, "titlePanel");
    picture_ = Placed(new QLabel(this), places::TitlePicture, "titlePicture");
    picture_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    creditLabel_ = new Label(this, tr("Orvani-Projekt 2020"));
    creditLabel_->setObjectName(QStringLiteral("creditLabel"));
    creditLabel_->setFont(DesignFont(false));
    creditLabel_->SetFontColour(Qt::white);
    creditLabel_->move(places::CreditLabel);
    simulationButton_ =
        Placed(new Button(this, tr("Simulation")), places::SimulationButton, "simulationButton");
    SetAccessibleTexts(this, tr("Titel"));
    SetAccessibleTexts(picture_, tr("Titelbild"), tr("Titelbild mit einer Erklärung des Modells"));
}
