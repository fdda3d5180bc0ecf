/*
 * Builds an on/off pair of radio buttons whose group ids, 1 and 0, carry the choice to the lesson
 * as a bool.
 */
#include "window/precession_panel.h"

#include "lesson/lesson.h"
#include "platform/arrow_key_radio_button.h"
#include "platform/handler_guard.h"
#include "window/layout_places.h"
#include "window/panel_building.h"

#include <QButtonGroup>

PrecessionPanel::PrecessionPanel(QWidget* window, Lesson& lesson) : BevelledPanel(window) {
    SetUpPanel(*this, places::PrecessionPanel, "precessionPanel");
    PlacedLabel(this, tr("Schwarzschild-Präzession"), places::PrecessionLabel, "precessionLabel");
    onButton_ = Placed(new ArrowKeyRadioButton(tr("ein"), this), places::PrecessionOnButton,
                       "precessionOnButton");
    offButton_ = Placed(new ArrowKeyRadioButton(tr("aus"), this), places::PrecessionOffButton,
                        "precessionOffButton");
    choice_ = new QButtonGroup(this);
    choice_->addButton(onButton_, 1);
    choice_->addButton(offButton_, 0);
    // Set before connecting, so the initial "aus" is not sent to the lesson.
    offButton_->setChecked(true);
    SetAccessibleTexts(this, tr("Schwarzschild-Präzession"));
    // Choosing "ein" signals both id 0 unchecked and id 1 checked; the checked one alone passes,
    // giving SetPrecession(true). The lesson is held by reference and must outlive the panel.
    ConnectGuarded(choice_, &QButtonGroup::idToggled, this, [&lesson](int id, bool checked) {
        if (checked)
            lesson.SetPrecession(id == 1);
    });
}

QList<QWidget*> PrecessionPanel::TabChain() const {
    return {onButton_, offButton_};
}
