#include "window/simulation_window.h"

#include "platform/fonts.h"
#include "platform/handler_guard.h"
#include "window/window_icon.h"

#include <QPalette>
#include <initializer_list>
#include <utility>

namespace {

const QRect DesignedClientArea(115, 190, 983, 938);

} // namespace

SimulationWindow::SimulationWindow(const QString& language) {
    setWindowTitle(QStringLiteral("Form1"));
    setWindowIcon(ProgramIcon());
    SetDesignedGeometry(DesignedClientArea);
    setFont(DesignFont());
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(0x4B, 0x4B, 0x4B));
    colours.setColor(QPalette::WindowText, Qt::white);
    setPalette(colours);

    CreateBackdrop();
    CreateSkyPanel();
    CreateRunPanel();
    CreateDatePanel();
    CreateCalendar();
    CreateChartPanel();
    CreateOrbitViewPanel();
    CreatePrecessionPanel();
    CreateTitlePanel();
    LoadPictures(language);
    SetTabOrder();
    DescribeForAssistiveTechnology();
    CreateSimulationParts();
    WireHandlers();
    CreateKeyboardShortcuts();
}

SimulationWindow::~SimulationWindow() = default;

// The sky view saves the backgrounds as the pictures stand now, freshly loaded.
void SimulationWindow::CreateSimulationParts() {
    sky_ = std::make_unique<SkyView>(
        state_, Choices(), SkyPictures{*plainSkyPicture, *orbitSkyPicture, *coordinateSkyPicture},
        *skyPaintBox);
    chart_ = std::make_unique<VelocityChart>(state_, Choices(), *chartPaintBox);
    dates_ = std::make_unique<DatePanel>(state_, DateFields{*dayField, *monthField, *yearField},
                                         DateStopControls{*stopAtTodayBox, *dateStopResumeButton},
                                         *todayCalendar);
    run_ = std::make_unique<RevolutionRun>(state_, Choices(), *sky_, *chart_, *dates_);
}

void SimulationWindow::WireHandlers() {
    const std::initializer_list<std::pair<Button*, void (SimulationWindow::*)()>> buttons = {
        {oneRevolutionButton, &SimulationWindow::RunOneRevolution},
        {manyRevolutionsButton, &SimulationWindow::RunManyRevolutions},
        {pauseButton, &SimulationWindow::Pause},
        {resumeButton, &SimulationWindow::Resume},
        {endButton, &SimulationWindow::End},
        {infoButton, &SimulationWindow::ShowInfo},
        {simulationButton, &SimulationWindow::ShowSimulation},
        {newButton, &SimulationWindow::Reset},
        {invertButton, &SimulationWindow::InvertColours}};
    for (const auto& [button, handler] : buttons)
        button->SetOnClick([this, handler = handler] { (this->*handler)(); });
    dateStopResumeButton->SetOnClick([this] { dates_->ResumeAfterDateStop(); });
    chartShownButton->SetOnClick([this] { ShowChart(); });
    chartHiddenButton->SetOnClick([this] { HideChart(); });
    connect(measurementsBox, &QCheckBox::clicked, this,
            [this] { RunGuarded([this] { ShowOrHideMeasurements(); }); });
    for (OrbitView view : {OrbitView::Hidden, OrbitView::Shown, OrbitView::WithCoordinates})
        OrbitViewButton(view)->SetOnClick([this, view] { ShowOrbitView(view); });
    SetOnFirstActivation([this] { ShowStartOfSimulation(); });
    SetOnCloseQuery([this] { return CloseQuery(); });
}

bool SimulationWindow::OrbitViewChosen(OrbitView view) const {
    return OrbitViewButton(view)->Checked();
}

bool SimulationWindow::PrecessionOn() const {
    return precessionOnButton->Checked();
}

std::int32_t SimulationWindow::SpeedBarPosition() const {
    return speedBar->Position();
}

bool SimulationWindow::MeasurementsShown() const {
    return measurementsBox->Checked();
}

RadioButton* SimulationWindow::OrbitViewButton(OrbitView view) const {
    switch (view) {
    case OrbitView::Hidden:
        return orbitHiddenButton;
    case OrbitView::Shown:
        return orbitShownButton;
    case OrbitView::WithCoordinates:
        break;
    }
    return orbitWithCoordinatesButton;
}
