#pragma once

// The simulation window: the sky view, the run, date, orbit-view, precession and chart
// panels, and the title panel that covers them at start. The window owns its controls
// (Qt parent-child), the simulation state, and the parts that draw and run the
// simulation; its handlers are named for what they do.

#include "display/sky_view.h"
#include "display/user_choices.h"
#include "display/velocity_chart.h"
#include "platform/button.h"
#include "platform/calendar.h"
#include "platform/check_box.h"
#include "platform/edit.h"
#include "platform/image_control.h"
#include "platform/interface_language.h"
#include "platform/label.h"
#include "platform/main_window.h"
#include "platform/paint_box.h"
#include "platform/panel.h"
#include "platform/radio_button.h"
#include "platform/scroll_bar.h"
#include "platform/shape.h"
#include "simulation/simulation_state.h"
#include "window/date_panel.h"
#include "window/revolution_run.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <functional>
#include <memory>

class SimulationWindow : public MainWindow, private UserChoices {
    Q_DECLARE_TR_FUNCTIONS(SimulationWindow)

  public:
    // Builds the controls as designed, loads the five pictures with the lettering of
    // `language` ("de" or "en"; the captions follow the installed translation) and sets
    // up the simulation from its start state.
    explicit SimulationWindow(const QString& language = GermanLanguage);
    ~SimulationWindow() override;
    SimulationWindow(const SimulationWindow&) = delete;
    SimulationWindow& operator=(const SimulationWindow&) = delete;

    // On the window's own surface, bottom to top: the two sky pictures with the orbit,
    // kept out of sight as the sources of their views, and the backdrop.
    ImageControl* orbitSkyPicture = nullptr;
    ImageControl* coordinateSkyPicture = nullptr;
    Shape* backdrop = nullptr;

    // Sky panel.
    Panel* skyPanel = nullptr;
    ImageControl* plainSkyPicture = nullptr;
    PaintBox* skyPaintBox = nullptr;

    // Run panel.
    Panel* runPanel = nullptr;
    Label* speedLabel = nullptr;
    Button* resumeButton = nullptr;
    Button* endButton = nullptr;
    Button* infoButton = nullptr;
    Button* pauseButton = nullptr;
    Button* newButton = nullptr;
    Button* manyRevolutionsButton = nullptr;
    Button* oneRevolutionButton = nullptr;
    ScrollBar* speedBar = nullptr;
    Button* invertButton = nullptr;
    RadioButton* chartShownButton = nullptr;
    RadioButton* chartHiddenButton = nullptr;

    // Date panel.
    Panel* datePanel = nullptr;
    Label* dayLabel = nullptr;
    Label* monthLabel = nullptr;
    Label* yearLabel = nullptr;
    Label* dateLabel = nullptr;
    Edit* dayField = nullptr;
    Edit* monthField = nullptr;
    Edit* yearField = nullptr;
    CheckBox* stopAtTodayBox = nullptr;
    Button* dateStopResumeButton = nullptr;
    CheckBox* measurementsBox = nullptr;

    // The source of today's date, never shown.
    Calendar* todayCalendar = nullptr;

    // Chart panel.
    Panel* chartPanel = nullptr;
    ImageControl* chartPicture = nullptr;
    PaintBox* chartPaintBox = nullptr;
    Label* chartLabel = nullptr;

    // Orbit-view panel.
    Panel* orbitViewPanel = nullptr;
    Label* orbitViewLabel = nullptr;
    RadioButton* orbitHiddenButton = nullptr;
    RadioButton* orbitShownButton = nullptr;
    RadioButton* orbitWithCoordinatesButton = nullptr;

    // Precession panel.
    Panel* precessionPanel = nullptr;
    Label* precessionLabel = nullptr;
    RadioButton* precessionOnButton = nullptr;
    RadioButton* precessionOffButton = nullptr;

    // Title panel.
    Panel* titlePanel = nullptr;
    ImageControl* titlePicture = nullptr;
    Label* creditLabel = nullptr;
    Button* simulationButton = nullptr;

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
    DatePanel& Dates() { return *dates_; }
    RevolutionRun& Run() { return *run_; }

  private:
    void CreateBackdrop();
    void CreateSkyPanel();
    void CreateRunPanel();
    void CreateDatePanel();
    void CreateCalendar();
    void CreateChartPanel();
    void CreateOrbitViewPanel();
    void CreatePrecessionPanel();
    void CreateTitlePanel();
    void LoadPictures(const QString& language);
    void DescribeForAssistiveTechnology();
    void SetTabOrder();
    void CreateSimulationParts();
    void WireHandlers();
    // The keys of the run commands and of full screen; the buttons' tooltips name them.
    void CreateKeyboardShortcuts();
    // `command` runs on `key` wherever the focus is, unless the title page is shown.
    void BindKey(const QKeySequence& key, const std::function<void()>& command);

    // The window's close request, from "Ende" or the frame's close button.
    bool CloseQuery();

    // What the controls say, asked afresh each time.
    bool OrbitViewChosen(OrbitView view) const override;
    bool PrecessionOn() const override;
    std::int32_t SpeedBarPosition() const override;
    bool MeasurementsShown() const override;
    RadioButton* OrbitViewButton(OrbitView view) const;
    const UserChoices& Choices() const { return *this; }

    SimulationState state_;
    std::unique_ptr<SkyView> sky_;
    std::unique_ptr<VelocityChart> chart_;
    std::unique_ptr<DatePanel> dates_;
    std::unique_ptr<RevolutionRun> run_;
};
