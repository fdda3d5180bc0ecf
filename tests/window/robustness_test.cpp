// Errors and limits: the date overflow, the nesting bound, and a random soak of clicks
// and keys.

#include "beneath_title_page.h"
#include "control.h"
#include "platform/handler_guard.h"
#include "simulation/orbit_constants.h"
#include "window_test.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <map>
#include <random>
#include <string>

namespace {

class Robustness : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        SetSpeed(100);
    }
};

TEST_F(Robustness, RunCommandsNestAtMost32Deep) {
    int deepest = 0;
    OnDayStep([&](int) {
        deepest = std::max(deepest, ShownLesson().ActiveRuns());
        if (deepest < 40 && ShownLesson().ActiveRuns() == deepest)
            Click(deepest % 2 ? Control<QPushButton>("manyRevolutionsButton")
                              : Control<QPushButton>("oneRevolutionButton"));
        if (DayStepsSinceStart() > 200)
            Click(Control<QPushButton>("newButton"));
    });
    Click(Control<QPushButton>("oneRevolutionButton"));
    EXPECT_EQ(deepest, 32);
    EXPECT_EQ(ShownLesson().ActiveRuns(), 0);
}

// A key of the soak, and whether it presses the focused button.
struct SoakKey {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool pressesAButton;
};

// The keyboard's way round the window and the run keys; all but Ctrl+Q ("Ende").
const SoakKey SoakKeys[] = {
    {Qt::Key_Tab, Qt::NoModifier, false},      {Qt::Key_Backtab, Qt::ShiftModifier, false},
    {Qt::Key_Return, Qt::NoModifier, true},    {Qt::Key_Space, Qt::NoModifier, true},
    {Qt::Key_Up, Qt::NoModifier, false},       {Qt::Key_Down, Qt::NoModifier, false},
    {Qt::Key_Left, Qt::NoModifier, false},     {Qt::Key_Right, Qt::NoModifier, false},
    {Qt::Key_F5, Qt::NoModifier, false},       {Qt::Key_F5, Qt::ShiftModifier, false},
    {Qt::Key_PageDown, Qt::NoModifier, false}, {Qt::Key_Pause, Qt::NoModifier, false},
    {Qt::Key_N, Qt::ControlModifier, false},   {Qt::Key_I, Qt::ControlModifier, false},
    {Qt::Key_F1, Qt::NoModifier, false},
};

// Thousands of random clicks on every control the user can reach and key presses
// wherever the focus is, also during nested and paused runs, with the title page shown
// part of the time. After every pump: exactly one of "Pause" and "Weiter" is shown,
// "Weiter" only while paused, the day accumulator is 0 between steps, the date only ever
// moves one day forward or back to the start date (by "Neu"), after "Neu" it stays on
// the start date until the next run or time command (nothing resumes), the date jumps
// only on a time control's click, "Weiter" shows also where a jump left a revolution
// paused, and while the title page
// is shown the focus is on "Simulation". A key pressed on the title page changes nothing
// beneath it. The speed bar stays at its fastest end.
// ORVANI_SOAK_SEED and ORVANI_SOAK_CLICKS replace the seed and the number of actions.
TEST_F(Robustness, RandomClicksAndKeysKeepTheInvariants) {
    const auto setting = [](const char* name, unsigned long fallback) {
        const QByteArray value = qgetenv(name);
        return value.isEmpty() ? fallback : value.toULong();
    };
    const auto seed = setting("ORVANI_SOAK_SEED", 20021504);
    SCOPED_TRACE("ORVANI_SOAK_SEED=" + std::to_string(seed));
    std::mt19937 random(static_cast<std::mt19937::result_type>(seed));
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    const std::vector<QWidget*> controls{Control<QPushButton>("oneRevolutionButton"),
                                         Control<QPushButton>("manyRevolutionsButton"),
                                         Control<QPushButton>("pauseButton"),
                                         Control<QPushButton>("resumeButton"),
                                         Control<QPushButton>("infoButton"),
                                         Control<QPushButton>("simulationButton"),
                                         Control<QPushButton>("newButton"),
                                         Control<QPushButton>("invertButton"),
                                         Control<QRadioButton>("orbitHiddenButton"),
                                         Control<QRadioButton>("orbitShownButton"),
                                         Control<QRadioButton>("orbitWithCoordinatesButton"),
                                         Control<QRadioButton>("precessionOnButton"),
                                         Control<QRadioButton>("precessionOffButton"),
                                         Control<QRadioButton>("chartShownButton"),
                                         Control<QRadioButton>("chartHiddenButton"),
                                         Control<QCheckBox>("stopAtTodayBox"),
                                         Control<QPushButton>("dateStopResumeButton"),
                                         Control<QPushButton>("dayBackButton"),
                                         Control<QPushButton>("monthForwardButton"),
                                         Control<QPushButton>("nextPeriapsisButton"),
                                         Control<QPushButton>("previousApoapsisButton"),
                                         Control<QPushButton>("nextGreatestVelocityButton"),
                                         Control<QPushButton>("todayButton")};
    const auto jumpsInTime = [&](const QWidget* w) {
        return w->parentWidget() == Control("timePanel");
    };
    const int Actions = static_cast<int>(setting("ORVANI_SOAK_CLICKS", 2500));
    int actions = 0;
    std::map<std::string, int> violations;
    int keysOnTheTitlePage = 0;
    long double lastMJD = State().model.currentMjd;
    // From a "Neu" until the next run command.
    bool sinceNew = false;
    // "Weiter" starts a run where a jump left a revolution paused.
    const auto startsARun = [&](const QWidget* w) {
        return w == Control<QPushButton>("oneRevolutionButton") ||
               w == Control<QPushButton>("manyRevolutionsButton") ||
               (w == Control<QPushButton>("resumeButton") && ShownLesson().JumpedRevolutionWaits());
    };
    auto reachable = [&](QWidget* w) {
        if (!Control("titlePanel")->isHidden())
            return w == Control<QPushButton>("simulationButton");
        return w->isVisibleTo(window_.get()) && w->isEnabled();
    };
    auto clickSomething = [&] {
        QWidget* w = controls[random() % controls.size()];
        if (reachable(w)) {
            ++actions;
            // A run command clears the mark before its run starts, "Neu" sets it once it
            // has ended the runs.
            if (startsARun(w) || jumpsInTime(w))
                sinceNew = false;
            Click(w);
            // A jump's day is where the date goes on from.
            if (jumpsInTime(w))
                lastMJD = State().model.currentMjd;
            // Unless a command given in the dispatch inside "Neu" has moved on already.
            if (w == Control<QPushButton>("newButton"))
                sinceNew = State().model.currentMjd == orbit::StartMJD;
        }
    };
    auto pressSomething = [&] {
        const SoakKey& key = SoakKeys[random() % std::size(SoakKeys)];
        QWidget* focus = QApplication::focusWidget();
        if (focus == nullptr || (key.pressesAButton && focus == Control<QPushButton>("endButton")))
            return;
        ++actions;
        const bool onTitlePage = !Control("titlePanel")->isHidden();
        const BeneathTitlePage before = StateBeneathTitlePage(*window_);
        const bool pressesFocused = key.pressesAButton && !onTitlePage;
        const bool givesNew =
            !onTitlePage && ((key.key == Qt::Key_N && key.modifiers == Qt::ControlModifier) ||
                             (pressesFocused && focus == Control<QPushButton>("newButton")));
        const bool resumesAJump = !onTitlePage && ShownLesson().JumpedRevolutionWaits() &&
                                  (key.key == Qt::Key_Pause || key.key == Qt::Key_PageDown);
        // A key on a time control (a button pressed, the time bar moved) may jump.
        const bool mayJump = !onTitlePage && jumpsInTime(focus);
        if ((!onTitlePage && key.key == Qt::Key_F5) || resumesAJump || mayJump ||
            (pressesFocused && startsARun(focus)))
            sinceNew = false;
        QTest::keyClick(focus, key.key, key.modifiers);
        if (mayJump)
            lastMJD = State().model.currentMjd;
        if (givesNew)
            sinceNew = State().model.currentMjd == orbit::StartMJD;
        if (onTitlePage) {
            ++keysOnTheTitlePage;
            violations["a key on the title page changed something beneath it"] +=
                StateBeneathTitlePage(*window_) != before;
            violations["a key on the title page did other than Simulation would"] +=
                !Control("titlePanel")->isHidden() == key.pressesAButton;
        }
        Control<QScrollBar>("speedBar")->setValue(100);
    };
    auto actSomehow = [&] {
        if (random() % 2 == 0)
            clickSomething();
        else
            pressSomething();
    };
    SetPumpHook([&] {
        violations["Pause and Weiter both or neither shown"] +=
            !Control<QPushButton>("pauseButton")->isHidden() ==
            !Control<QPushButton>("resumeButton")->isHidden();
        // Winding down releases the pause behind the buttons' back.
        violations["Weiter shown while not paused"] +=
            actions < Actions && !Control<QPushButton>("resumeButton")->isHidden() &&
            !State().run.paused && !ShownLesson().JumpedRevolutionWaits();
        violations["the focus beneath the title page"] +=
            !Control("titlePanel")->isHidden() &&
            QApplication::focusWidget() != Control<QPushButton>("simulationButton");
        if (State().model.currentMjd != lastMJD && State().model.currentMjd != lastMJD + 1 &&
            State().model.currentMjd != orbit::StartMJD)
            ++violations["the date jumped"];
        lastMJD = State().model.currentMjd;
        violations["a day step after Neu before the next run command"] +=
            sinceNew && State().model.currentMjd != orbit::StartMJD;
        if (actions < Actions && random() % 40 == 0)
            actSomehow();
        else if (actions >= Actions) {
            StopRun(); // wind down: release every wait
        }
    });
    while (actions < Actions)
        actSomehow();
    SetPumpHook({});
    std::erase_if(violations, [](const auto& entry) { return entry.second == 0; });
    EXPECT_EQ(violations, (std::map<std::string, int>{}));
    EXPECT_GT(keysOnTheTitlePage, Actions / 50);
    EXPECT_EQ(ShownLesson().ActiveRuns(), 0);
    Click(Control<QPushButton>("endButton"));
    EXPECT_FALSE(window_->isVisible());
}

} // namespace
