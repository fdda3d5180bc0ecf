#pragma once

// The window as the benchmarks measure it: headless on a screen large enough for it
// unless a display is given, with the program's look, shown maximised and the
// simulation uncovered.

#include "control.h"
#include "platform/application_setup.h"
#include "platform/event_pump.h"
#include "platform/style_manager.h"
#include "window/simulation_window.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <memory>

class BenchmarkApplication {
  public:
    BenchmarkApplication(int& argc, char** argv) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") &&
            qEnvironmentVariableIsEmpty("DISPLAY"))
            qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" ORVANI_OFFSCREEN_CONFIG);
        PrepareApplication();
        application_ = std::make_unique<QApplication>(argc, argv);
        SetUpApplication();
        ApplyTheme();
    }

  private:
    std::unique_ptr<QApplication> application_;
};

inline void ShowSimulation(SimulationWindow& form) {
    form.ShowMaximised();
    while (!form.FirstActivationDone())
        QTest::qWait(10);
    Control<QPushButton>(form, "simulationButton")->click();
    DispatchPendingEvents();
}
