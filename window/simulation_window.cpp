#include "window/simulation_window.h"

#include "platform/button.h"
#include "platform/fonts.h"
#include "window/chart_panel.h"
#include "window/date_panel.h"
#include "window/layout_places.h"
#include "window/orbit_view_panel.h"
#include "window/panel_building.h"
#include "window/precession_panel.h"
#include "window/run_panel.h"
#include "window/sky_panel.h"
#include "window/title_panel.h"
#include "window/window_icon.h"

#include <QPalette>
#include <initializer_list>
#include <utility>

SimulationWindow::SimulationWindow(const QString& language, Assembly assembly) {
    setWindowTitle(QStringLiteral("Orvani"));
    setWindowIcon(ProgramIcon());
    SetDesignedGeometry(places::RestoredWindow, places::PanelsExtent);
    setFont(DesignFont());
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(panel_colours::Title));
    colours.setColor(QPalette::WindowText, Qt::white);
    setPalette(colours);

    CreateBackdrop();
    CreateTitlePage(language);
    if (assembly == Assembly::Whole)
        CreateSimulation(language);
    SetOnFirstActivation([this, language] {
        if (run_ == nullptr)
            CreateSimulation(language);
        ShowStartOfSimulation();
    });
}

SimulationWindow::~SimulationWindow() = default;

void SimulationWindow::CreateSimulation(const QString& language) {
    CreatePanels();
    LoadPictures(language);
    SetTabOrder();
    CreateSimulationParts();
    WireHandlers();
    CreateKeyboardShortcuts();
    ShowControlsMadeSinceShown();
}

// The sky view saves the backgrounds as the pictures stand now, freshly loaded.
void SimulationWindow::CreateSimulationParts() {
    sky_ = std::make_unique<SkyView>(
        state_.model, state_.display, Choices(),
        SkyPictures{skyPanel_->PlainPicture(), *orbitSkyPicture_, *coordinateSkyPicture_},
        skyPanel_->View());
    chart_ = std::make_unique<VelocityChart>(state_.model, state_.display, Choices(),
                                             chartPanel_->View());
    run_ = std::make_unique<RevolutionRun>(state_, Choices(), *sky_, *chart_, *datePanel_);
}

void SimulationWindow::WireHandlers() {
    const std::initializer_list<std::pair<RunCommand, void (SimulationWindow::*)()>> commands = {
        {RunCommand::RunOne, &SimulationWindow::RunOneRevolution},
        {RunCommand::RunMany, &SimulationWindow::RunManyRevolutions},
        {RunCommand::Pause, &SimulationWindow::Pause},
        {RunCommand::Resume, &SimulationWindow::Resume},
        {RunCommand::End, &SimulationWindow::End},
        {RunCommand::ShowInfo, &SimulationWindow::ShowInfo},
        {RunCommand::Reset, &SimulationWindow::Reset},
        {RunCommand::Invert, &SimulationWindow::InvertColours}};
    for (const auto& [command, handler] : commands)
        runPanel_->OnCommand(command, [this, handler = handler] { (this->*handler)(); });
    runPanel_->OnChartChoice([this](bool show) { show ? ShowChart() : HideChart(); });
    titlePanel_->SimulationButton().SetOnClick([this] { ShowSimulation(); });
    // A starting revolution and the date panel's "Weiter" release the pause as well; the
    // run panel then offers "Pause", as that is what pressing it does now.
    datePanel_->OnResumeAfterDateStop([this] { runPanel_->OfferPause(); });
    run_->SetOnRevolutionStart([this] { runPanel_->OfferPause(); });
    datePanel_->OnMeasurementsToggled([this] { ShowOrHideMeasurements(); });
    orbitViewPanel_->OnChoice([this](OrbitView view) { ShowOrbitView(view); });
    SetOnCloseRequest([this] { return MayCloseNow(); });
}

bool SimulationWindow::OrbitViewChosen(OrbitView view) const {
    return orbitViewPanel_->Chosen(view);
}

bool SimulationWindow::PrecessionOn() const {
    return precessionPanel_->On();
}

bool SimulationWindow::MeasurementsShown() const {
    return datePanel_->MeasurementsShown();
}

std::int32_t SimulationWindow::SpeedBarPosition() const {
    return runPanel_->SpeedBarPosition();
}
