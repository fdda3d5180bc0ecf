// Every control of the main window has a name for assistive technology, as a screen
// reader receives it: buttons, radio buttons, the check box and labels their caption,
// the other controls (the title picture among them, a label showing a picture) what they
// show. The sky view and the chart also describe themselves, and the two "Weiter"
// buttons say which halt they end.

#include "control.h"
#include "lesson/controls.h"
#include "platform/bevelled_panel.h"
#include "platform/read_only_field.h"
#include "window/lesson_image_view.h"
#include "window/simulation_window.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

QString AccessibleText(QWidget* control, QAccessible::Text which) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
    return accessible != nullptr ? accessible->text(which) : QString();
}

// The window's controls: its children, and the children of its panels.
void CollectControls(QWidget* parent, std::vector<QWidget*>& controls) {
    for (QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        controls.push_back(child);
        if (dynamic_cast<BevelledPanel*>(child) != nullptr)
            CollectControls(child, controls);
    }
}

std::string Described(QWidget* control) {
    return control->metaObject()->className() + std::string(" at ") + std::to_string(control->x()) +
           "," + std::to_string(control->y()) + " in " +
           AccessibleText(control->parentWidget(), QAccessible::Name).toStdString();
}

TEST(AccessibleNames, EveryControlHasOneAndCaptionedControlsTheirCaption) {
    SimulationWindow form;
    std::vector<QWidget*> controls;
    CollectControls(&form, controls);
    // The designed control tree, the keys help, the two measurement legends (beneath
    // the sky and in the chart's header), the language switch's two choices and the
    // time panel with its 21 controls, the window excluded.
    ASSERT_EQ(controls.size(), 71u);
    for (QWidget* control : controls) {
        const QString name = AccessibleText(control, QAccessible::Name);
        EXPECT_FALSE(name.trimmed().isEmpty()) << Described(control);
        // A button whose caption is a sign or a figure ("‹", "−1 Tag") is named in words.
        const std::string objectName = control->objectName().toStdString();
        const bool namedInWords = std::any_of(
            std::begin(controls::Rows), std::end(controls::Rows), [&](const ControlRow& row) {
                return row.name == objectName && !row.accessibleName.empty();
            });
        if (auto* button = qobject_cast<QAbstractButton*>(control); button && !namedInWords) {
            EXPECT_EQ(name, button->text()) << Described(control);
        }
        // A label showing a picture (the title picture) has no caption: it says what the
        // picture shows, as the other controls do.
        if (auto* label = qobject_cast<QLabel*>(control); label && label->pixmap().isNull()) {
            EXPECT_EQ(name, label->text()) << Described(control);
        }
    }
}

struct SpecialControl {
    const char* control;
    std::function<QWidget*(SimulationWindow&)> find;
    const char* name;
    const char* description;
};

const SpecialControl SpecialControls[] = {
    {"dayField",
     [](SimulationWindow& f) -> QWidget* { return Control<ReadOnlyField>(f, "dayField"); }, "Tag",
     ""},
    {"monthField",
     [](SimulationWindow& f) -> QWidget* { return Control<ReadOnlyField>(f, "monthField"); },
     "Monat", ""},
    {"yearField",
     [](SimulationWindow& f) -> QWidget* { return Control<ReadOnlyField>(f, "yearField"); }, "Jahr",
     ""},
    {"speedBar", [](SimulationWindow& f) -> QWidget* { return Control<QScrollBar>(f, "speedBar"); },
     "Simulationsgeschwindigkeit", "Wie schnell die Simulation läuft: weiter rechts schneller"},
    {"skyView",
     [](SimulationWindow& f) -> QWidget* { return Control<LessonImageView>(f, "skyView"); },
     "Himmelsansicht", "Himmelsansicht: der Stern auf seiner Bahn um das Schwarze Loch"},
    {"chartView",
     [](SimulationWindow& f) -> QWidget* { return Control<LessonImageView>(f, "chartView"); },
     "RV-Kurve", "Radialgeschwindigkeit des Sterns über der Zeit"},
    {"resumeButton",
     [](SimulationWindow& f) -> QWidget* { return Control<QPushButton>(f, "resumeButton"); },
     "Weiter", "Setzt die angehaltene Simulation fort"},
    {"dateStopResumeButton",
     [](SimulationWindow& f) -> QWidget* {
         return Control<QPushButton>(f, "dateStopResumeButton");
     },
     "Weiter", "Setzt die beim heutigen Datum angehaltene Simulation fort"},
    {"titlePicture",
     [](SimulationWindow& f) -> QWidget* { return Control<QLabel>(f, "titlePicture"); },
     "Titelbild", "Titelbild mit einer Erklärung des Modells"},
    {"runPanel", [](SimulationWindow& f) -> QWidget* { return Control(f, "runPanel"); },
     "Steuerung", ""},
    {"datePanel", [](SimulationWindow& f) -> QWidget* { return Control(f, "datePanel"); }, "Datum",
     ""},
    {"titlePanel", [](SimulationWindow& f) -> QWidget* { return Control(f, "titlePanel"); },
     "Titel", ""},
};

TEST(AccessibleNames, ControlsWithoutCaptionSayWhatTheyShow) {
    SimulationWindow form;
    for (const SpecialControl& special : SpecialControls) {
        QWidget* control = special.find(form);
        EXPECT_EQ(AccessibleText(control, QAccessible::Name), QString::fromUtf8(special.name))
            << special.control;
        EXPECT_EQ(AccessibleText(control, QAccessible::Description),
                  QString::fromUtf8(special.description))
            << special.control;
    }
}

} // namespace
