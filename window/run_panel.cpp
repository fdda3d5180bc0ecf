#include "window/run_panel.h"

#include "platform/button.h"
#include "platform/handler_guard.h"
#include "platform/radio_button.h"
#include "platform/scroll_bar.h"
#include "window/layout_places.h"
#include "window/panel_building.h"

namespace {

constexpr int SpeedBarStart = 95;

void SwapButtons(Button* shown, Button* hidden) {
    if (shown->isHidden())
        return;
    const bool hadFocus = shown->hasFocus();
    shown->setVisible(false);
    hidden->setVisible(true);
    if (hadFocus)
        hidden->setFocus();
}

} // namespace

// Created in the designed stacking order, bottom to top.
RunPanel::RunPanel(QWidget* window) : Panel(window) {
    SetUpPanel(*this, panel_colours::Controls, places::RunPanel, "runPanel");
    speedLabel_ =
        PlacedLabel(this, tr("Simulationsgeschwindigkeit"), places::SpeedLabel, "speedLabel");
    resumeButton_ =
        Placed(new Button(this, tr("Weiter")), places::PauseOrResumeButton, "resumeButton");
    resumeButton_->setVisible(false);
    endButton_ = Placed(new Button(this, tr("Ende")), places::EndButton, "endButton");
    infoButton_ = Placed(new Button(this, tr("Info")), places::InfoButton, "infoButton");
    pauseButton_ =
        Placed(new Button(this, tr("Pause")), places::PauseOrResumeButton, "pauseButton");
    newButton_ = Placed(new Button(this, tr("Neu")), places::NewButton, "newButton");
    manyRevolutionsButton_ = Placed(new Button(this, tr("viele Umläufe")),
                                    places::ManyRevolutionsButton, "manyRevolutionsButton");
    oneRevolutionButton_ = Placed(new Button(this, tr("ein Umlauf")), places::OneRevolutionButton,
                                  "oneRevolutionButton");
    speedBar_ = Placed(new ScrollBar(this), places::SpeedBar, "speedBar");
    speedBar_->SetPosition(SpeedBarStart);
    speedBar_->setAccessibleName(tr("Simulationsgeschwindigkeit"));
    invertButton_ =
        Placed(new Button(this, tr("Farbe invertieren")), places::InvertButton, "invertButton");
    chartShownButton_ =
        Placed(new RadioButton(this, tr("RV-Kurve")), places::ChartShownButton, "chartShownButton");
    chartHiddenButton_ = Placed(new RadioButton(this, tr("keine RV-Kurve")),
                                places::ChartHiddenButton, "chartHiddenButton");
    chartHiddenButton_->SetChecked(true);
    SetAccessibleTexts(this, tr("Steuerung"));
    SetAccessibleTexts(resumeButton_, tr("Weiter"), tr("Setzt die angehaltene Simulation fort"));
}

void RunPanel::OnCommand(RunCommand which, std::function<void()> command) {
    CommandButton(which).SetOnClick(std::move(command));
}

Button& RunPanel::CommandButton(RunCommand which) const {
    switch (which) {
    case RunCommand::RunOne:
        return *oneRevolutionButton_;
    case RunCommand::RunMany:
        return *manyRevolutionsButton_;
    case RunCommand::Pause:
        return *pauseButton_;
    case RunCommand::Resume:
        return *resumeButton_;
    case RunCommand::Reset:
        return *newButton_;
    case RunCommand::Invert:
        return *invertButton_;
    case RunCommand::ShowInfo:
        return *infoButton_;
    case RunCommand::End:
        break;
    }
    return *endButton_;
}

void RunPanel::OnChartChoice(std::function<void(bool show)> show) {
    chartShownButton_->SetOnClick([show] { show(true); });
    chartHiddenButton_->SetOnClick([show] { show(false); });
}

void RunPanel::OfferResume() {
    SwapButtons(pauseButton_, resumeButton_);
}

void RunPanel::OfferPause() {
    SwapButtons(resumeButton_, pauseButton_);
}

void RunPanel::FocusFirstCommand() {
    oneRevolutionButton_->setFocus(Qt::OtherFocusReason);
}

void RunPanel::OnSpeedChange(std::function<void(int position)> changed) {
    connect(speedBar_, &QScrollBar::valueChanged, this,
            [changed = std::move(changed)](int position) {
                RunGuarded([&] { changed(position); });
            });
}

// In reading order: top to bottom, left to right; the chart's radio group is one stop.
QList<QWidget*> RunPanel::TabChain() const {
    return {oneRevolutionButton_, manyRevolutionsButton_, invertButton_, newButton_,
            pauseButton_,         resumeButton_,          infoButton_,   endButton_,
            chartShownButton_,    chartHiddenButton_,     speedBar_};
}
