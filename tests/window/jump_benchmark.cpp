// Prints how long a jump takes in the window, from the command to the frame repainted,
// with the precession on and the orbit shown: the first jump into each of the first ten
// revolutions, once while the window's idle moments are still working out what jumps
// need and once after, then jumps to random days of the first ten revolutions and
// time-bar moves within one, with their median and slowest; and what the run at full
// speed would take for the day steps a jump replaces.

#include "benchmark_window.h"
#include "control.h"
#include "platform/application_setup.h"
#include "platform/event_pump.h"
#include "platform/style_manager.h"
#include "window/simulation_window.h"

#include <QElapsedTimer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <random>
#include <vector>

namespace {

constexpr int DaysPerRevolution = 5859;

double Milliseconds(const QElapsedTimer& timer) {
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

double JumpMilliseconds(SimulationWindow& form, int day) {
    QElapsedTimer timer;
    timer.start();
    form.ShownLesson().GoToDay(day);
    DispatchPendingEvents();
    return Milliseconds(timer);
}

double BarMilliseconds(QScrollBar& bar, int position) {
    QElapsedTimer timer;
    timer.start();
    bar.setValue(position);
    DispatchPendingEvents();
    return Milliseconds(timer);
}

void PrintSpread(const char* what, std::vector<double> times) {
    std::sort(times.begin(), times.end());
    std::printf("  %-34s median %6.2f ms, slowest %6.2f ms (%zu)\n", what, times[times.size() / 2],
                times.back(), times.size());
}

double RunDayStepsPerSecond(SimulationWindow& form) {
    form.ShownLesson().Reset();
    DispatchPendingEvents();
    QElapsedTimer timer;
    timer.start();
    Control<QPushButton>(form, "oneRevolutionButton")->click();
    return DaysPerRevolution / (static_cast<double>(timer.nsecsElapsed()) / 1e9);
}

} // namespace

int main(int argc, char** argv) {
    const BenchmarkApplication application(argc, argv);
    SimulationWindow form;
    ShowSimulation(form);
    Control<QScrollBar>(form, "speedBar")->setValue(100);
    Control<QRadioButton>(form, "precessionOnButton")->click();
    Control<QRadioButton>(form, "orbitShownButton")->click();
    DispatchPendingEvents();

    std::printf("platform: %s, precession on, orbit shown\n",
                qPrintable(QGuiApplication::platformName()));
    for (const char* when : {"right after the start", "after 3 s of idle preparation"}) {
        std::printf("first jump into each revolution, %s:\n", when);
        for (int revolution = 0; revolution < 10; ++revolution) {
            const int day = revolution * DaysPerRevolution + DaysPerRevolution / 2 + 1;
            std::printf("  revolution %2d, day %5d: %6.2f ms\n", revolution + 1, day,
                        JumpMilliseconds(form, day));
        }
        QTest::qWait(3000);
    }
    std::mt19937 random(2018);
    std::uniform_int_distribution<int> anyDay(0, 10 * DaysPerRevolution - 1);
    std::vector<double> jumps;
    for (int i = 0; i < 200; ++i)
        jumps.push_back(JumpMilliseconds(form, anyDay(random)));
    std::printf("later jumps:\n");
    PrintSpread("any day of revolutions 1 to 10", jumps);
    form.ShownLesson().GoToDay(9 * DaysPerRevolution + 100);
    auto* bar = Control<QScrollBar>(form, "timeBar");
    std::vector<double> moves;
    for (int position = 0; position < DaysPerRevolution; position += 29)
        moves.push_back(BarMilliseconds(*bar, position));
    PrintSpread("time bar dragged, revolution 10", moves);

    const double stepsPerSecond = RunDayStepsPerSecond(form);
    const double median = [&] {
        std::sort(jumps.begin(), jumps.end());
        return jumps[jumps.size() / 2];
    }();
    std::printf("a run at full speed: %.0f day steps/s; a jump to day %d replaces %.0f ms of "
                "steps with %.2f ms\n",
                stepsPerSecond, 10 * DaysPerRevolution,
                10 * DaysPerRevolution / stepsPerSecond * 1000, median);
    return 0;
}
