#pragma once

// The simulation window: the sky, run, date, orbit-view, precession and chart panels,
// and the title panel that covers them at start. The window composes the panels (each
// owns its controls), owns the simulation state and the parts that draw and run the
// simulation, and wires the panels' commands to its handlers, which are named for what
// they do.

#include "display/sky_view.h"
#include "display/user_choices.h"
#include "display/velocity_chart.h"
#include "platform/interface_language.h"
#include "platform/main_window.h"
#include "window/keys_help.h"
#include "window/revolution_run.h"
#include "window/simulation_state.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <functional>
#include <memory>
#include <vector>

class ChartPanel;
class DatePanel;
class ImageControl;
class OrbitViewPanel;
class PrecessionPanel;
class QFrame;
class RunPanel;
class SkyPanel;
class TitlePanel;

class SimulationWindow : public MainWindow, private UserChoices {
    Q_DECLARE_TR_FUNCTIONS(SimulationWindow)

  public:
    // How much of the window its constructor makes. The title page covers everything
    // else at start, so the program's own start makes only the title page first, and
    // the rest at the first activation, once the window's first picture is on the
    // screen: the window shows sooner. Until then the window offers only the title page,
    // and the accessors below must not be used.
    enum class Assembly { Whole, TitlePageFirst };

    // Builds the panels as designed, loads the five pictures with the lettering of
    // `language` ("de" or "en"; the captions follow the installed translation) and sets
    // up the simulation from its start state.
    explicit SimulationWindow(const QString& language = GermanLanguage,
                              Assembly assembly = Assembly::Whole);
    ~SimulationWindow() override;
    SimulationWindow(const SimulationWindow&) = delete;
    SimulationWindow& operator=(const SimulationWindow&) = delete;

    // At the first activation: the start date and the star on its start pixel, and the
    // sky pictures inverted once (light drawings on a dark sky, a yellow star).
    void ShowStartOfSimulation();

    void RunOneRevolution();
    void RunManyRevolutions();
    void Pause();
    void Resume();
    // "Neu": stops the runs and brings back the start state and look.
    void Reset();
    void End();

    void ShowSimulation();
    void ShowInfo();
    void ShowChart();
    void HideChart();
    void ShowOrbitView(OrbitView view);
    void InvertColours();
    // "Messdaten": the measured positions and velocities appear or go.
    void ShowOrHideMeasurements();

    SimulationState& State() { return state_; }
    SkyView& Sky() { return *sky_; }
    DatePanel& Dates() { return *datePanel_; }
    RevolutionRun& Run() { return *run_; }

  private:
    void CreateBackdrop();
    void CreateTitlePage(const QString& language);
    // All beneath the title page: the panels, their pictures, the parts that draw and
    // run the simulation, the handlers and the keys.
    void CreateSimulation(const QString& language);
    void CreatePanels();
    void LoadPictures(const QString& language);
    void SetTabOrder();
    void CreateSimulationParts();
    void WireHandlers();
    // The keys of the run commands and of full screen; the buttons' tooltips name them.
    void CreateKeyboardShortcuts();
    // The table of the keys, shown on its own keys: `rows` for the buttons' keys, and
    // the other keys' lines after them.
    void CreateKeysHelp(std::vector<KeysHelp::Row> rows, const QKeySequence& measurementsKey);
    // `command` runs on `key` wherever the focus is, unless the title page is shown.
    void BindKey(const QKeySequence& key, const std::function<void()>& command);

    // Whether a revolution runs or waits paused, other than one that is only unwinding
    // after "Neu" has asked it to stop.
    bool RevolutionActive() const { return run_->ActiveRuns() > 0 && !state_.run.stopRequested; }

    // Whether the window may close now, asked by "Ende" or the frame's close button.
    bool MayCloseNow();

    // What the controls say, asked afresh each time.
    bool OrbitViewChosen(OrbitView view) const override;
    bool PrecessionOn() const override;
    std::int32_t SpeedBarPosition() const override;
    bool MeasurementsShown() const override;
    const UserChoices& Choices() const { return *this; }

    // On the window's own surface, bottom to top: the two sky pictures with the orbit,
    // kept out of sight as the sources of their views, and the backdrop; then the
    // panels, in the designed stacking order.
    ImageControl* orbitSkyPicture_ = nullptr;
    ImageControl* coordinateSkyPicture_ = nullptr;
    QFrame* backdrop_ = nullptr;
    SkyPanel* skyPanel_ = nullptr;
    RunPanel* runPanel_ = nullptr;
    DatePanel* datePanel_ = nullptr;
    ChartPanel* chartPanel_ = nullptr;
    OrbitViewPanel* orbitViewPanel_ = nullptr;
    PrecessionPanel* precessionPanel_ = nullptr;
    TitlePanel* titlePanel_ = nullptr;
    KeysHelp* keysHelp_ = nullptr;

    SimulationState state_;
    std::unique_ptr<SkyView> sky_;
    std::unique_ptr<VelocityChart> chart_;
    std::unique_ptr<RevolutionRun> run_;
};
