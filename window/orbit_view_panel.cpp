/*
 * Builds three radio buttons in one group and turns a choice into a command to the lesson. The
 * group's ids are the OrbitView values, so the toggle handler casts an id straight back to a view,
 * and TabChain finds each button by its view.
 */
#include "window/orbit_view_panel.h"

#include "lesson/lesson.h"
#include "platform/arrow_key_radio_button.h"
#include "platform/handler_guard.h"
#include "window/layout_places.h"
#include "window/panel_building.h"

#include <QButtonGroup>

OrbitViewPanel::OrbitViewPanel(QWidget* window, Lesson& lesson) : BevelledPanel(window) {
    SetUpPanel(*this, places::OrbitViewPanel, "orbitViewPanel");
    PlacedLabel(this, tr("Bahnkurve"), places::OrbitViewLabel, "orbitViewLabel");
    auto* hiddenButton = Placed(new ArrowKeyRadioButton(tr("unsichtbar"), this),
                                places::OrbitHiddenButton, "orbitHiddenButton");
    auto* shownButton = Placed(new ArrowKeyRadioButton(tr("sichtbar"), this),
                               places::OrbitShownButton, "orbitShownButton");
    auto* withCoordinatesButton =
        Placed(new ArrowKeyRadioButton(tr("sichtbar mit Koordinatensystem"), this),
               places::OrbitWithCoordinatesButton, "orbitWithCoordinatesButton");
    choice_ = new QButtonGroup(this);
    choice_->addButton(hiddenButton, static_cast<int>(OrbitView::Hidden));
    choice_->addButton(shownButton, static_cast<int>(OrbitView::Shown));
    choice_->addButton(withCoordinatesButton, static_cast<int>(OrbitView::WithCoordinates));
    // Checked before the signal is connected, so building the panel sends the lesson no command.
    hiddenButton->setChecked(true);
    SetAccessibleTexts(this, tr("Bahnkurve"));
    // A change of choice toggles two buttons, the old one off and the new one on; only the one
    // switched on sends a command.
    ConnectGuarded(choice_, &QButtonGroup::idToggled, this, [&lesson](int id, bool checked) {
        if (checked)
            lesson.ChooseOrbitView(static_cast<OrbitView>(id));
    });
}

QList<QWidget*> OrbitViewPanel::TabChain() const {
    QList<QWidget*> chain;
    for (OrbitView view : {OrbitView::Hidden, OrbitView::Shown, OrbitView::WithCoordinates})
        chain << choice_->button(static_cast<int>(view));
    return chain;
}
