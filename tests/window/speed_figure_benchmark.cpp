// Prints, for the speed bar at 0, 50, 90 and 99, the days a second the run panel shows
// beneath the bar (before a run at that position, from the calibration and what earlier
// runs measured, and after it) beside the days a second measured by running a
// revolution there for three seconds (or to its end). Not a test: it asserts nothing.

#include "benchmark_window.h"
#include "control.h"
#include "platform/application_setup.h"
#include "platform/event_pump.h"
#include "platform/style_manager.h"
#include "window/simulation_window.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <cstdio>

namespace {

constexpr double SecondsARun = 3.0;
// Day steps left out at a run's start, while its first frame is composed.
constexpr int StepsToSettle = 3;

// Days a second of a revolution at the bar's position, over SecondsARun or until the
// revolution ends, whichever comes first.
double MeasuredDaysPerSecond(SimulationWindow& form) {
    const Lesson& lesson = form.ShownLesson();
    QElapsedTimer timer;
    long double firstMjd = 0.0L;
    long double startMjd = -1.0L;
    long double lastMjd = 0.0L;
    double lastSeconds = 0.0;
    SetPumpHook([&] {
        const long double mjd = lesson.Model().currentMjd;
        if (firstMjd == 0.0L)
            firstMjd = mjd;
        if (startMjd < 0.0L) {
            if (mjd - firstMjd >= StepsToSettle) {
                startMjd = mjd;
                timer.start();
            }
            return;
        }
        if (mjd == lastMjd)
            return; // a pump of the same step
        lastMjd = mjd;
        lastSeconds = static_cast<double>(timer.nsecsElapsed()) * 1e-9;
        if (lastSeconds >= SecondsARun)
            form.ShownLesson().RequestStop();
    });
    Control<QPushButton>(form, "oneRevolutionButton")->click();
    SetPumpHook({});
    return static_cast<double>(lastMjd - startMjd) / lastSeconds;
}

double Figure(SimulationWindow& form) {
    const QString text = Control<QLabel>(form, "speedFigure")->text();
    return QLocale(QLocale::German).toDouble(text.section(u' ', 0, 0));
}

} // namespace

int main(int argc, char** argv) {
    const BenchmarkApplication application(argc, argv);
    SimulationWindow form;
    ShowSimulation(form);

    std::printf("platform: %s\n", qPrintable(QGuiApplication::platformName()));
    std::printf("pacing iteration (calibrated): %.2f ns\n",
                *form.Pacing().IterationSeconds() * 1e9);
    // Before any run the figure knows the pacing alone, not yet a day step's own work.
    Control<QScrollBar>(form, "speedBar")->setValue(99);
    DispatchPendingEvents();
    std::printf("shown at 99 before any run: %.1f\n", Figure(form));
    std::printf("position  shown before  measured run  shown after  before/run  after/run  "
                "iteration  step's work\n");
    for (const int position : {0, 50, 90, 99}) {
        Control<QScrollBar>(form, "speedBar")->setValue(position);
        DispatchPendingEvents();
        const double before = Figure(form);
        const double measured = MeasuredDaysPerSecond(form);
        Control<QScrollBar>(form, "speedBar")->setValue(position == 0 ? 1 : 0);
        Control<QScrollBar>(form, "speedBar")->setValue(position);
        DispatchPendingEvents();
        const double after = Figure(form);
        std::printf("%8d  %12.1f  %12.1f  %11.1f  %+9.1f%%  %+8.1f%%  %6.2f ns  %8.1f us\n",
                    position, before, measured, after, (before / measured - 1.0) * 100.0,
                    (after / measured - 1.0) * 100.0, *form.Pacing().IterationSeconds() * 1e9,
                    *form.Pacing().StepWorkSeconds() * 1e6);
    }
    std::printf("step's own work (mean): %.1f us\n", *form.Pacing().StepWorkSeconds() * 1e6);
    return 0;
}
