/*
 * Builds the run panel's controls at their designed places and turns their signals into calls on
 * the lesson. The constructor creates the controls, sets their start states while nothing is
 * connected yet, and leaves the wiring to its last step, so the start states do not reach the
 * lesson as commands. The end button is not wired here; a caller gets it through CommandButton.
 * Pause and resume share one place and swap visibility, while ShowSpeed turns the bar's position
 * into the text beneath it through the pacing meter.
 */
#include "window/run_panel.h"

#include "lesson/lesson.h"
#include "platform/arrow_key_radio_button.h"
#include "platform/arrow_key_scroll_bar.h"
#include "platform/handler_guard.h"
#include "simulation/pacing_speed.h"
#include "window/layout_places.h"
#include "window/panel_building.h"

#include <QButtonGroup>
#include <QKeySequence>
#include <QLabel>

namespace {

// A position on the bar, not a speed; the meter translates positions into days a second.
constexpr int SpeedBarStart = 95;

// The test is isHidden, which tells of an explicit hide, rather than isVisible, which is also
// false while the window itself has not been shown. So the swap works before the first show as
// well. Focus has to be read before the hide, because Qt moves it away from a widget that is being
// hidden, and it is handed on only once the other button can take it.
void SwapButtons(QPushButton* shown, QPushButton* hidden) {
    if (shown->isHidden())
        return;
    const bool hadFocus = shown->hasFocus();
    shown->setVisible(false);
    hidden->setVisible(true);
    if (hadFocus)
        hidden->setFocus();
}

// "Rechts", "Pos1": a key's name as the desktop writes it.
QString KeyName(Qt::Key key) {
    return QKeySequence(key).toString(QKeySequence::NativeText);
}

} // namespace

// Created in the designed stacking order, bottom to top.
RunPanel::RunPanel(QWidget* window, Lesson& lesson, const PacingMeter& meter, const QLocale& locale)
    : BevelledPanel(window), meter_(meter), locale_(locale) {
    SetUpPanel(*this, places::RunPanel, "runPanel");
    PlacedLabel(this, tr("Simulationsgeschwindigkeit"), places::SpeedLabel, "speedLabel");
    // A fixed box, right-aligned at the bar's right end, so a longer figure needs no
    // relayout.
    speedFigure_ = Placed(new QLabel(this), places::SpeedFigure, "speedFigure");
    speedFigure_->setAlignment(Qt::AlignRight | Qt::AlignTop);
    // Without margin and indent the text ends exactly at the box's right edge.
    speedFigure_->setMargin(0);
    speedFigure_->setIndent(0);
    resumeButton_ =
        Placed(NewButton(tr("Weiter"), this), places::PauseOrResumeButton, "resumeButton");
    // Starts the pair with only the pause button showing. SwapButtons relies on one of the two
    // being hidden to tell whether there is anything to swap.
    resumeButton_->setVisible(false);
    endButton_ = Placed(NewButton(tr("Ende"), this), places::EndButton, "endButton");
    infoButton_ = Placed(NewButton(tr("Info"), this), places::InfoButton, "infoButton");
    pauseButton_ = Placed(NewButton(tr("Pause"), this), places::PauseOrResumeButton, "pauseButton");
    newButton_ = Placed(NewButton(tr("Neu"), this), places::NewButton, "newButton");
    manyRevolutionsButton_ = Placed(NewButton(tr("viele Umläufe"), this),
                                    places::ManyRevolutionsButton, "manyRevolutionsButton");
    oneRevolutionButton_ = Placed(NewButton(tr("ein Umlauf"), this), places::OneRevolutionButton,
                                  "oneRevolutionButton");
    speedBar_ = Placed(new ArrowKeyScrollBar(this), places::SpeedBar, "speedBar");
    // Set before ConnectCommands, so this change does not call the lesson's SetSpeed.
    speedBar_->setValue(SpeedBarStart);
    // Screen readers get the tooltip's first line; the keys are those of every slider.
    SetAccessibleTexts(speedBar_, tr("Simulationsgeschwindigkeit"),
                       tr("Wie schnell die Simulation läuft: weiter rechts schneller"));
    speedBar_->setToolTip(
        tr("Wie schnell die Simulation läuft: weiter rechts schneller") + QLatin1Char('\n') +
        tr("Tasten: %1 oder %2 schneller, %3 oder %4 langsamer, %5 ganz langsam, %6 ganz "
           "schnell")
            .arg(KeyName(Qt::Key_Right), KeyName(Qt::Key_Up), KeyName(Qt::Key_Left),
                 KeyName(Qt::Key_Down), KeyName(Qt::Key_Home), KeyName(Qt::Key_End)));
    // Called by hand because the bar's valueChanged is not connected yet. It reads the bar and
    // writes the label, so both must exist by now.
    ShowSpeed();
    invertButton_ =
        Placed(NewButton(tr("Farbe invertieren"), this), places::InvertButton, "invertButton");
    chartShownButton_ = Placed(new ArrowKeyRadioButton(tr("RV-Kurve"), this),
                               places::ChartShownButton, "chartShownButton");
    chartHiddenButton_ = Placed(new ArrowKeyRadioButton(tr("keine RV-Kurve"), this),
                                places::ChartHiddenButton, "chartHiddenButton");
    chartChoice_ = new QButtonGroup(this);
    chartChoice_->addButton(chartShownButton_, 1);
    chartChoice_->addButton(chartHiddenButton_, 0);
    // Also ahead of the wiring, so checking the start choice does not call ShowChart.
    chartHiddenButton_->setChecked(true);
    SetAccessibleTexts(this, tr("Steuerung"));
    SetAccessibleTexts(resumeButton_, tr("Weiter"), tr("Setzt die angehaltene Simulation fort"));
    // Has to come after every button is created, since CommandButton dereferences the members.
    ConnectCommands(lesson);
}

// The handlers keep a reference to the lesson, so it must live for as long as these controls can
// send signals.
void RunPanel::ConnectCommands(Lesson& lesson) {
    const auto connect = [this](RunCommand which, auto command) {
        ConnectGuarded(&CommandButton(which), &QPushButton::clicked, this, command);
    };
    // A run's end shows the figure from all its measurements.
    connect(RunCommand::RunOne, [this, &lesson] {
        lesson.RunOneRevolution();
        ShowSpeed();
    });
    connect(RunCommand::RunMany, [this, &lesson] {
        lesson.RunManyRevolutions();
        ShowSpeed();
    });
    connect(RunCommand::Pause, [&lesson] { lesson.Pause(); });
    connect(RunCommand::Resume, [&lesson] { lesson.Resume(); });
    connect(RunCommand::Reset, [&lesson] { lesson.Reset(); });
    connect(RunCommand::Invert, [&lesson] { lesson.InvertColours(); });
    connect(RunCommand::ShowInfo, [&lesson] { lesson.ShowInfo(); });
    // A change of choice toggles both buttons: picking the chart reports id 1 as checked and id 0
    // as unchecked. Acting on the checked one alone gives a single ShowChart(true).
    ConnectGuarded(chartChoice_, &QButtonGroup::idToggled, this, [&lesson](int id, bool checked) {
        if (checked)
            lesson.ShowChart(id == 1);
    });
    ConnectGuarded(speedBar_, &QScrollBar::valueChanged, this, [this, &lesson](int position) {
        lesson.SetSpeed(position);
        ShowSpeed();
    });
}

// There is no default case, so compilers that check switches over enums can point out a value
// without a case. Such a value would otherwise end up at the end button below the switch.
QPushButton& RunPanel::CommandButton(RunCommand which) const {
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

// Safe to repeat: a second call finds the pause button already hidden and returns before touching
// visibility or focus.
void RunPanel::OfferResume() {
    SwapButtons(pauseButton_, resumeButton_);
}

void RunPanel::OfferPause() {
    SwapButtons(resumeButton_, pauseButton_);
}

// "377 Tage/s", "18,9 Tage/s", "1.890 Tage/s"; without a measurement at that position
// (at the right end before the first run) the bar's fastest is named instead.
void RunPanel::ShowSpeed() {
    const std::optional<double> daysPerSecond = meter_.DaysPerSecond(speedBar_->value());
    QString text;
    if (daysPerSecond) {
        // The number of decimals follows the rounded value, not the measured one: 18.9 is below
        // 100 and gets one decimal, 377 gets none, and a speed that rounds up to 100 reads "100"
        // rather than "100,0". The locale supplies the decimal and grouping signs.
        const double shown = RoundedDaysPerSecond(*daysPerSecond);
        text = tr("%1 Tage/s").arg(locale_.toString(shown, 'f', shown < 100.0 ? 1 : 0));
    } else
        text = tr("so schnell wie möglich");
    if (speedFigure_->text() != text)
        speedFigure_->setText(text);
}

void RunPanel::FocusFirstCommand() {
    oneRevolutionButton_->setFocus(Qt::OtherFocusReason);
}

// In reading order: top to bottom, left to right; the chart's radio group is one stop.
QList<QWidget*> RunPanel::TabChain() const {
    // Pause and resume are neighbours in the list. Tab passes over the hidden one, so whichever is
    // showing takes the same stop in the order.
    return {oneRevolutionButton_, manyRevolutionsButton_, invertButton_, newButton_,
            pauseButton_,         resumeButton_,          infoButton_,   endButton_,
            chartShownButton_,    chartHiddenButton_,     speedBar_};
}
