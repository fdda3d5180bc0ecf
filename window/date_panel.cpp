/*
 * Builds the date panel and links it to the lesson in both directions. The constructor first
 * creates the controls and then connects them, since the connections need the stored pointers.
 * Clicks call the lesson directly; the lesson's state comes back through ShowDate and
 * ShowDateStop, which only write into the controls.
 */
#include "window/date_panel.h"

#include "lesson/choices.h"
#include "lesson/lesson.h"
#include "lesson/lesson_state.h"
#include "platform/fonts.h"
#include "platform/handler_guard.h"
#include "platform/read_only_field.h"
#include "platform/wrapping_check_box.h"
#include "window/layout_places.h"
#include "window/panel_building.h"

#include <QString>

namespace {

// The field carries no caption, so it gets the text of its label as its accessible name. It takes
// no focus and is therefore missing from tabChain_.
ReadOnlyField* NewDateField(QWidget* panel, const QString& name, const QRect& place,
                            const char* objectName) {
    auto* field = Placed(new ReadOnlyField(panel), place, objectName);
    field->setFont(DesignFont());
    field->setAccessibleName(name);
    field->setFocusPolicy(Qt::NoFocus);
    return field;
}

} // namespace

DatePanel::DatePanel(QWidget* window, Lesson& lesson) : BevelledPanel(window) {
    SetUpPanel(*this, places::DatePanel, "datePanel");
    CreateControls();
    ConnectCommands(lesson);
}

// Created in the designed stacking order, bottom to top.
void DatePanel::CreateControls() {
    PlacedLabel(this, tr("Tag"), places::DayLabel, "dayLabel");
    PlacedLabel(this, tr("Monat"), places::MonthLabel, "monthLabel");
    PlacedLabel(this, tr("Jahr"), places::YearLabel, "yearLabel");
    PlacedLabel(this, tr("Datum:"), places::DateLabel, "dateLabel");
    dayField_ = NewDateField(this, tr("Tag"), places::DayField, "dayField");
    monthField_ = NewDateField(this, tr("Monat"), places::MonthField, "monthField");
    yearField_ = NewDateField(this, tr("Jahr"), places::YearField, "yearField");
    stopAtTodayBox_ = Placed(new WrappingCheckBox(tr("bei heutigem Datum anhalten"), this),
                             places::StopAtTodayBox, "stopAtTodayBox");
    resumeButton_ =
        Placed(NewButton(tr("Weiter"), this), places::DateStopResumeButton, "dateStopResumeButton");
    // Stays disabled until ShowDateStop enables it.
    resumeButton_->setEnabled(false);
    measurementsBox_ = Placed(new WrappingCheckBox(tr("Messdaten"), this), places::MeasurementsBox,
                              "measurementsBox");
    SetAccessibleTexts(this, tr("Datum"));
    SetAccessibleTexts(measurementsBox_, tr("Messdaten"),
                       tr("Zeigt die gemessenen Positionen und Radialgeschwindigkeiten des "
                          "Sterns in der Himmelsansicht und im Diagramm"));
    SetAccessibleTexts(resumeButton_, tr("Weiter"),
                       tr("Setzt die beim heutigen Datum angehaltene Simulation fort"));
    // The order in which the focus is to move: stop box, resume button, measurements box.
    tabChain_ = {stopAtTodayBox_, resumeButton_, measurementsBox_};
}

// The check boxes are commands when the user clicks them (or presses Space on them):
// `clicked`, not `toggled`, so that showing the lesson's choices in them sends nothing
// back to the lesson.
void DatePanel::ConnectCommands(Lesson& lesson) {
    // The handlers keep a reference to the lesson, so it must outlive this panel.
    ConnectGuarded(resumeButton_, &QPushButton::clicked, this,
                   [&lesson] { lesson.ResumeAfterDateStop(); });
    ConnectGuarded(stopAtTodayBox_, &QCheckBox::clicked, this,
                   [&lesson](bool chosen) { lesson.SetStopAtToday(chosen); });
    ConnectGuarded(measurementsBox_, &QCheckBox::clicked, this,
                   [&lesson](bool shown) { lesson.ShowMeasurements(shown); });
}

// Takes finished texts and writes them as they are; no date is computed or checked here.
void DatePanel::ShowDate(const DateTexts& date) {
    dayField_->SetText(QString::fromStdString(date.day));
    monthField_->SetText(QString::fromStdString(date.month));
    yearField_->SetText(QString::fromStdString(date.year));
}

// The choices set the check marks, the captions what is visible and enabled. Visible and enabled
// are separate: with dateStopResumeOffered true and dateStopResumeEnabled false the button is
// shown greyed out. The stop box's mark is written even while the box is hidden, so it is right
// when the box appears.
void DatePanel::ShowDateStop(const Captions& captions, const Choices& choices) {
    stopAtTodayBox_->setChecked(choices.stopAtToday);
    stopAtTodayBox_->setVisible(captions.dateStopOffered);
    resumeButton_->setVisible(captions.dateStopResumeOffered);
    resumeButton_->setEnabled(captions.dateStopResumeEnabled);
    measurementsBox_->setChecked(choices.measurementsShown);
}
