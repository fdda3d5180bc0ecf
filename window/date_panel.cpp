#include "window/date_panel.h"

#include "platform/button.h"
#include "platform/check_box.h"
#include "platform/edit.h"
#include "platform/fonts.h"
#include "platform/handler_guard.h"
#include "lesson/choices.h"
#include "lesson/lesson_state.h"
#include "window/layout_places.h"
#include "window/panel_building.h"

#include <QString>

namespace {

Edit* NewDateField(QWidget* panel, const QString& name, const QRect& place,
                   const char* objectName) {
    auto* field = Placed(new Edit(panel), place, objectName);
    field->setFont(DesignFont());
    field->setAccessibleName(name);
    field->setFocusPolicy(Qt::NoFocus);
    return field;
}

} // namespace

DatePanel::DatePanel(QWidget* window) : Panel(window) {
    SetUpPanel(*this, panel_colours::Controls, places::DatePanel, "datePanel");
    CreateControls();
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
    stopAtTodayBox_ = Placed(new CheckBox(this, tr("bei heutigem Datum anhalten")),
                             places::StopAtTodayBox, "stopAtTodayBox");
    resumeButton_ = Placed(new Button(this, tr("Weiter")), places::DateStopResumeButton,
                           "dateStopResumeButton");
    resumeButton_->setEnabled(false);
    measurementsBox_ =
        Placed(new CheckBox(this, tr("Messdaten")), places::MeasurementsBox, "measurementsBox");
    SetAccessibleTexts(this, tr("Datum"));
    SetAccessibleTexts(measurementsBox_, tr("Messdaten"),
                       tr("Zeigt die gemessenen Positionen und Radialgeschwindigkeiten des "
                          "Sterns in der Himmelsansicht und im Diagramm"));
    SetAccessibleTexts(resumeButton_, tr("Weiter"),
                       tr("Setzt die beim heutigen Datum angehaltene Simulation fort"));
}

QList<QWidget*> DatePanel::TabChain() const {
    return {stopAtTodayBox_, resumeButton_, measurementsBox_};
}

void DatePanel::OnResumeAfterDateStop(std::function<void()> resume) {
    resumeButton_->SetOnClick(std::move(resume));
}

void DatePanel::OnStopAtTodayChange(std::function<void(bool)> chosen) {
    connect(stopAtTodayBox_, &QCheckBox::toggled, this,
            [chosen = std::move(chosen)](bool checked) { RunGuarded([&] { chosen(checked); }); });
}

void DatePanel::OnMeasurementsToggled(std::function<void(bool)> toggled) {
    connect(measurementsBox_, &QCheckBox::clicked, this,
            [toggled = std::move(toggled)](bool checked) {
                RunGuarded([&] { toggled(checked); });
            });
}

void DatePanel::ShowDate(const DateTexts& date) {
    dayField_->SetText(QString::fromStdString(date.day));
    monthField_->SetText(QString::fromStdString(date.month));
    yearField_->SetText(QString::fromStdString(date.year));
}

void DatePanel::ShowDateStop(const Captions& captions, const Choices& choices) {
    stopAtTodayBox_->SetChecked(choices.stopAtToday);
    stopAtTodayBox_->setVisible(captions.dateStopOffered);
    resumeButton_->setVisible(captions.dateStopResumeOffered);
    resumeButton_->setEnabled(captions.dateStopResumeEnabled);
    measurementsBox_->SetChecked(choices.measurementsShown);
}
