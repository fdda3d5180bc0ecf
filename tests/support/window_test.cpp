/*
 * Builds the window each test works on and gives the tests their ways to drive it and to read it.
 * Input goes in through real Qt events and control values, while results come back as the lesson's
 * state, its pictures or the pixels on the screen. A hook in the event pump lets a test act in the
 * middle of a run, when its own code is not in control.
 */
#include "window_test.h"

#include "lesson/drawing.h"
#include "lesson_images.h"
#include "platform/event_pump.h"
#include "platform/handler_guard.h"
#include "platform/read_only_field.h"
#include "platform/style_manager.h"
#include "simulation/orbit_constants.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <cmath>

void WindowTest::SetUp() {
    // The program's look, as the program entry sets it, once for all windows.
    if (!ThemeActive())
        ApplyTheme();
    // Set before the window exists, so that an error reported while it is being built fails the
    // test too.
    SetErrorReporter([](const QString& text) { ADD_FAILURE() << text.toStdString(); });
    window_ = std::make_unique<SimulationWindow>();
    window_->SetToday(QDate(2025, 3, 14));
    window_->ShowMaximised();
    // Waits 20 times 10 ms at most, about 200 ms; the assertion below then ends SetUp, and the
    // test body is not run.
    for (int i = 0; i < 20 && !window_->FirstActivationDone(); ++i)
        QTest::qWait(10);
    ASSERT_TRUE(window_->FirstActivationDone());
    Click(Control<QPushButton>("simulationButton"));
    DispatchPendingEvents();
}

void WindowTest::TearDown() {
    // The hook reads the state through window_, so it has to go before the window does.
    SetPumpHook({});
    window_.reset();
    SetErrorReporter({});
}

int WindowTest::DayStepsSinceStart() {
    // Rounds to the nearest day: a difference of 2.9999 counts as 3, where a plain cast would give
    // 2.
    return static_cast<int>(llroundl(State().model.currentMjd - orbit::StartMJD));
}

void WindowTest::OnDayStep(std::function<void(int)> action, std::function<void(int)> whilePaused) {
    // Starting from the present day keeps the first pump from taking it for a new step.
    lastStep_ = DayStepsSinceStart();
    SetPumpHook([this, action, whilePaused] {
        const int step = DayStepsSinceStart();
        if (step != lastStep_) {
            // Noted before the action runs, so that pumps caused by the action do not report the
            // same step again. A date that moves back differs as well and is reported.
            lastStep_ = step;
            if (action)
                action(step);
        } else if (State().run.paused && whilePaused && !insideWhilePaused_) {
            // Not again from the pumps of what it clicks itself.
            insideWhilePaused_ = true;
            whilePaused(step);
            insideWhilePaused_ = false;
        }
    });
}

QImage WindowTest::OnScreen(QWidget* widget) {
    return OnScreen(widget, widget->rect());
}

QImage WindowTest::OnScreen(QWidget* widget, const QRect& area) {
    // The grab counts from the window's corner: area (10, 20) of a widget at (8, 8) starts at (18,
    // 28).
    const QPoint topLeft = widget->mapTo(widget->window(), area.topLeft());
    return QGuiApplication::primaryScreen()
        ->grabWindow(widget->window()->winId(), topLeft.x(), topLeft.y(), area.width(),
                     area.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

QImage WindowTest::FrameWithStar(const QImage& background, int x, int y) {
    Image frame = FromQImage(background);
    DrawEllipse(frame, {x - 5, y - 5, x + 5, y + 5}, Rgb(0, 0, 0), State().display.starColour);
    return ToQImage(frame);
}

QImage WindowTest::SkyFrame() const {
    return ToQImage(ShownLesson().Sky().Frame());
}

QImage WindowTest::SavedBackground(OrbitView view) const {
    return ToQImage(ShownLesson().Sky().SavedBackground(view));
}

QImage WindowTest::SkyPicture(OrbitView view) const {
    return ToQImage(ShownLesson().Sky().Picture(view));
}

LessonStateView WindowTest::State() const {
    return {ShownLesson().Model(), ShownLesson().Run(), ShownLesson().Display()};
}

std::vector<std::string> WindowTest::DateFields() {
    return {Control<ReadOnlyField>("dayField")->Text().toStdString(),
            Control<ReadOnlyField>("monthField")->Text().toStdString(),
            Control<ReadOnlyField>("yearField")->Text().toStdString()};
}

void WindowTest::SetSpeed(int position) {
    Control<QScrollBar>("speedBar")->setValue(position);
}

void WindowTest::Click(QWidget* control) {
    // Near the left edge, where a check box or radio button has its mark in a left-to-right
    // layout; the middle of a wide one may lie beyond its text.
    QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(8, control->height() / 2));
}

void WindowTest::WaitForLessonSize() {
    QDeadlineTimer limit(std::chrono::minutes(1));
    while (!window_->LessonSizeSettled() && !limit.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
    // Leaves only this function when it fails; the calling test goes on.
    ASSERT_TRUE(window_->LessonSizeSettled()) << "the pictures of the new size never came";
    // What taking them asked to be repainted.
    DispatchPendingEvents();
}
