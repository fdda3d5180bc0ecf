// Prints the day steps per second of revolutions with the speed bar at 100 beside a
// bare loop measured in the same process (copy the 500 × 700 frame to the sky view,
// repaint, pump), and the processor time a paused run uses while it waits.

#include "display/sky_view.h"
#include "platform/application.h"
#include "platform/canvas.h"
#include "platform/event_pump.h"
#include "platform/style_manager.h"
#include "simulation/simulation_state.h"
#include "window/simulation_window.h"

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <ctime>

namespace {

constexpr int Rounds = 5;
constexpr int StepsPerRevolution = 5859;

double BareLoopStepsPerSecond(SimulationWindow& form) {
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < StepsPerRevolution; ++i) {
        form.skyPaintBox->GetCanvas().Draw(0, 0, form.Sky().Frame());
        ProcessMessages();
    }
    return StepsPerRevolution / (timer.nsecsElapsed() / 1e9);
}

double RunStepsPerSecond(SimulationWindow& form) {
    QElapsedTimer timer;
    timer.start();
    form.oneRevolutionButton->Click();
    return StepsPerRevolution / (timer.nsecsElapsed() / 1e9);
}

double ProcessorSecondsWhilePaused(SimulationWindow& form, int milliseconds) {
    std::clock_t start = 0;
    std::clock_t end = 0;
    int steps = 0;
    SetPumpHook([&] {
        if (++steps != 10)
            return;
        SetPumpHook({}); // a hook keeps the wait from blocking
        form.pauseButton->Click();
        start = std::clock();
        QTimer::singleShot(milliseconds, [&] {
            end = std::clock();
            form.State().stopRequested = true;
            form.resumeButton->Click();
        });
    });
    form.oneRevolutionButton->Click();
    return static_cast<double>(end - start) / CLOCKS_PER_SEC;
}

} // namespace

int main(int argc, char** argv) {
    // Headless on a screen large enough for the window, unless a display is given.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" ORVANI_OFFSCREEN_CONFIG);
    Application application(argc, argv);
    application.Initialize();
    TrySetStyle("Aqua Light Slate");
    SimulationWindow form;
    form.ShowMaximised();
    while (!form.FirstActivationDone())
        QTest::qWait(10);
    form.simulationButton->Click();
    form.speedBar->setValue(100);
    ProcessMessages();

    // Alternating rounds, best of each, so that a busy moment of the machine does not
    // fall on one side only.
    double run = 0.0;
    double bare = 0.0;
    for (int round = 0; round < Rounds; ++round) {
        run = std::max(run, RunStepsPerSecond(form));
        bare = std::max(bare, BareLoopStepsPerSecond(form));
    }
    const double paused = ProcessorSecondsWhilePaused(form, 2000);
    std::printf("platform:              %s\n", qPrintable(QGuiApplication::platformName()));
    std::printf("revolution run:        %.0f day steps/s\n", run);
    std::printf("bare present-and-pump: %.0f steps/s\n", bare);
    std::printf("ratio:                 %.2f\n", run / bare);
    std::printf("CPU while paused 2 s:  %.3f s\n", paused);
    return 0;
}
