#include "window/date_panel.h"

#include "platform/button.h"
#include "platform/check_box.h"
#include "platform/edit.h"
#include "platform/fonts.h"
#include "platform/handler_guard.h"
#include "platform/label.h"
#include "simulation/calendar_arithmetic.h"
#include "window/layout_places.h"
#include "window/panel_building.h"
#include "window/simulation_state.h"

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

DatePanel::DatePanel(QWidget* window, SimulationState& state) : Panel(window), state_(state) {
    SetUpPanel(*this, panel_colours::Controls, places::DatePanel, "datePanel");
    CreateControls();
    resumeButton_->SetOnClick([this] {
        ResumeAfterDateStop();
        if (resumed_)
            resumed_();
    });
}

// Created in the designed stacking order, bottom to top.
void DatePanel::CreateControls() {
    dayLabel_ = PlacedLabel(this, tr("Tag"), places::DayLabel, "dayLabel");
    monthLabel_ = PlacedLabel(this, tr("Monat"), places::MonthLabel, "monthLabel");
    yearLabel_ = PlacedLabel(this, tr("Jahr"), places::YearLabel, "yearLabel");
    dateLabel_ = PlacedLabel(this, tr("Datum:"), places::DateLabel, "dateLabel");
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

bool DatePanel::MeasurementsShown() const {
    return measurementsBox_->Checked();
}

void DatePanel::OnMeasurementsToggled(std::function<void()> toggled) {
    connect(measurementsBox_, &QCheckBox::clicked, this,
            [toggled = std::move(toggled)] { RunGuarded(toggled); });
}

void DatePanel::ShowDate(double mjd) {
    const CivilDate date = MJDToCivilDate(mjd);
    dayField_->SetText(QString::number(date.day));
    monthField_->SetText(QString::number(date.month));
    yearField_->SetText(QString::number(date.year));
}

double DatePanel::TodayMjd() const {
    return CivilDateToNoonMJD(today_.day(), today_.month(), today_.year());
}

void DatePanel::ShowNextDay() {
    ShowDate(static_cast<double>(state_.model.currentMjd));
    if (!stopAtTodayBox_->Checked())
        return;
    // TodayMjd is noon of today, so this passes from the day shown equal to today on.
    const long double dayBeforeTodayNoon = static_cast<long double>(TodayMjd()) - 1.0L;
    if (state_.model.currentMjd >= dayBeforeTodayNoon && state_.run.dateStopArmed) {
        state_.run.dateStopArmed = false;
        resumeButton_->setEnabled(true);
        state_.run.paused = true;
    }
}

void DatePanel::ResumeAfterDateStop() {
    state_.run.paused = false;
    state_.run.dateStopArmed = false;
    resumeButton_->setVisible(false);
    stopAtTodayBox_->setVisible(false);
}

void DatePanel::HideDateStopIfUnchecked() {
    if (stopAtTodayBox_->Checked())
        return;
    stopAtTodayBox_->setVisible(false);
    resumeButton_->setVisible(false);
}

void DatePanel::Reset() {
    measurementsBox_->SetChecked(false);
    stopAtTodayBox_->SetChecked(false);
    stopAtTodayBox_->setVisible(true);
    resumeButton_->setVisible(true);
    ShowDate(static_cast<double>(state_.model.currentMjd));
}
