#pragma once

// A fresh main window for each test: created, shown and activated like the program's
// own, with today's date fixed to 14 March 2025 and the title panel out of the way.

#include "control.h"
#include "lesson/lesson.h"
#include "platform/event_pump.h"
#include "simulation/orbit_model.h"
#include "window/simulation_window.h"

#include <QImage>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

// The lesson's state as the tests read it.
struct LessonStateView {
    const ModelState& model;
    const RunState& run;
    const DisplayState& display;
};

class WindowTest : public testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Whole days the simulated date has advanced since the start date.
    int DayStepsSinceStart();

    // Calls `action(step)` in the first event pump of every new day step (the pump at
    // the end of the step, after the frame has been presented), and `whilePaused()` in
    // every later pump of that step while the run waits (not from the pumps of what
    // `whilePaused` itself does).
    void OnDayStep(std::function<void(int step)> action,
                   std::function<void(int step)> whilePaused = {});

    // The pixels a widget shows on the screen right now.
    static QImage OnScreen(QWidget* widget);
    static QImage OnScreen(QWidget* widget, const QRect& area);

    // What the sky view should show: the picture with the star's disc at (x, y).
    QImage FrameWithStar(const QImage& background, int x, int y);
    // The frame the lesson composed last, and a sky picture as it stood at the start.
    QImage SkyFrame() const;
    QImage SavedBackground(OrbitView view) const;

    std::vector<std::string> DateFields();

    void SetSpeed(int position);
    // Dispatches events until the lesson shows the size asked for last: the pictures of
    // a new size are drawn in the background.
    void WaitForLessonSize();
    // Asks every active run to stop at its next exit test, as "Ende" does, without
    // closing the window.
    void StopRun() { window_->ShownLesson().RequestStop(); }
    // Sky pictures as the lesson holds them now, with the trace and the inversions.
    QImage SkyPicture(OrbitView view) const;
    static void Click(QWidget* control);

    // The window's control of that name and kind; a missing one fails the test.
    template <class W = QWidget> W* Control(const char* objectName) const {
        return ::Control<W>(*window_, objectName);
    }

    LessonStateView State() const;
    const Lesson& ShownLesson() const { return window_->ShownLesson(); }

    std::unique_ptr<SimulationWindow> window_;

  private:
    int lastStep_ = -1;
    bool insideWhilePaused_ = false;
};
