// Prints the day steps per second of revolutions with the speed bar at 100 beside a
// bare loop measured in the same process (copy the sky's frame to a view of its size,
// repaint, pump), first at the designed size in the maximised window, then in full
// screen, where the lesson fits the screen and the frame is that much larger; and the
// processor time a paused run uses while it waits.

#include "benchmark_window.h"
#include "control.h"
#include "lesson/drawing.h"
#include "platform/application_setup.h"
#include "platform/event_pump.h"
#include "platform/style_manager.h"
#include "window/lesson_image_view.h"
#include "window/simulation_window.h"

#include <QElapsedTimer>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <ctime>

namespace {

constexpr int Rounds = 5;
constexpr int StepsPerRevolution = 5859;

double BareLoopStepsPerSecond(SimulationWindow& form) {
    // A view of its own over the sky view, showing a copy of the frame.
    LessonImageView* skyView = Control<LessonImageView>(form, "skyView");
    const Image& frame = form.ShownLesson().Sky().Frame();
    Image shown(frame.Width(), frame.Height());
    LessonImageView bare(skyView->parentWidget(), shown);
    bare.setGeometry(skyView->geometry());
    bare.show();
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < StepsPerRevolution; ++i) {
        DrawImage(shown, 0, 0, frame);
        bare.ShowChanged(bare.rect());
        DispatchPendingEvents();
    }
    return StepsPerRevolution / (timer.nsecsElapsed() / 1e9);
}

double RunStepsPerSecond(SimulationWindow& form) {
    QElapsedTimer timer;
    timer.start();
    Control<QPushButton>(form, "oneRevolutionButton")->click();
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
        Control<QPushButton>(form, "pauseButton")->click();
        start = std::clock();
        QTimer::singleShot(milliseconds, [&] {
            end = std::clock();
            form.ShownLesson().RequestStop();
            Control<QPushButton>(form, "resumeButton")->click();
        });
    });
    Control<QPushButton>(form, "oneRevolutionButton")->click();
    return static_cast<double>(end - start) / CLOCKS_PER_SEC;
}

// Alternating rounds, best of each, so that a busy moment of the machine does not fall
// on one side only.
void PrintSideBySide(SimulationWindow& form, const char* where) {
    double run = 0.0;
    double bare = 0.0;
    for (int round = 0; round < Rounds; ++round) {
        run = std::max(run, RunStepsPerSecond(form));
        bare = std::max(bare, BareLoopStepsPerSecond(form));
    }
    const Image& frame = form.ShownLesson().Sky().Frame();
    std::printf("%s, %d x %d window, sky frame %d x %d:\n", where, form.width(), form.height(),
                frame.Width(), frame.Height());
    std::printf("  revolution run:        %.0f day steps/s\n", run);
    std::printf("  bare present-and-pump: %.0f steps/s\n", bare);
    std::printf("  ratio:                 %.2f\n", run / bare);
}

} // namespace

int main(int argc, char** argv) {
    const BenchmarkApplication application(argc, argv);
    SimulationWindow form;
    ShowSimulation(form);
    Control<QScrollBar>(form, "speedBar")->setValue(100);
    DispatchPendingEvents();

    std::printf("platform:              %s\n", qPrintable(QGuiApplication::platformName()));
    PrintSideBySide(form, "window");
    form.EnterFullScreen();
    for (int i = 0; i < 100 && !form.isFullScreen(); ++i)
        QTest::qWait(10);
    QTest::qWait(300); // the window at the screen's size, the lesson fitted to it
    PrintSideBySide(form, "full screen");
    form.LeaveFullScreen();
    QTest::qWait(300);
    const double paused = ProcessorSecondsWhilePaused(form, 2000);
    std::printf("CPU while paused 2 s:  %.3f s\n", paused);
    return 0;
}
