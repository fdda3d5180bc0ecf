// The keys of the run commands and of full screen, pressed on the window headless: each
// key presses its button, through the button's click handler and the handler guard,
// wherever the focus is; on the title page only full screen; a run command by key does
// nothing while a revolution runs or is paused (a click nests); F11 and Escape switch
// full screen.

#include "platform/handler_guard.h"
#include "simulation/guarded_arithmetic.h"
#include "window_controls.h"
#include "window_test.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <map>

namespace {

struct KeyCase {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    Button* WindowControls::*button;
};

const KeyCase ButtonKeys[] = {
    {"F5", Qt::Key_F5, Qt::NoModifier, &WindowControls::oneRevolutionButton},
    {"Shift+F5", Qt::Key_F5, Qt::ShiftModifier, &WindowControls::manyRevolutionsButton},
    {"Page Down", Qt::Key_PageDown, Qt::NoModifier, &WindowControls::pauseButton},
    {"Pause", Qt::Key_Pause, Qt::NoModifier, &WindowControls::pauseButton},
    {"Ctrl+N", Qt::Key_N, Qt::ControlModifier, &WindowControls::newButton},
    {"Ctrl+I", Qt::Key_I, Qt::ControlModifier, &WindowControls::invertButton},
    {"F1", Qt::Key_F1, Qt::NoModifier, &WindowControls::infoButton},
    {"Ctrl+Q", Qt::Key_Q, Qt::ControlModifier, &WindowControls::endButton},
};

class KeyboardShortcuts : public WindowTest {
  protected:
    // Every button's click handler records the button instead of doing its work.
    void RecordClicks() {
        for (Button* button : window_->findChildren<Button*>())
            button->SetOnClick([this, button] { clicked_.push_back(button); });
    }

    // The buttons the key clicked, with the focus on `focus`.
    std::vector<Button*> ClicksOf(const KeyCase& key, QWidget* focus) {
        clicked_.clear();
        focus->setFocus();
        EXPECT_TRUE(focus->hasFocus()) << focus->accessibleName().toStdString();
        QTest::keyClick(focus, key.key, key.modifiers);
        return clicked_;
    }

    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }

    std::vector<QWidget*> FocusPlaces() const {
        return {controls_->oneRevolutionButton, controls_->speedBar, controls_->dayField,
                controls_->chartHiddenButton, controls_->orbitHiddenButton};
    }

  private:
    std::vector<Button*> clicked_;
};

TEST_F(KeyboardShortcuts, EachKeyClicksItsButtonWhereverTheFocusIs) {
    RecordClicks();
    for (QWidget* focus : FocusPlaces())
        for (const KeyCase& key : ButtonKeys) {
            const std::vector<Button*> expected = {(*controls_).*key.button};
            EXPECT_EQ(ClicksOf(key, focus), expected)
                << key.name << " with the focus on " << focus->accessibleName().toStdString();
        }
}

TEST_F(KeyboardShortcuts, PageDownAndPauseClickResumeWhileItIsShown) {
    RecordClicks();
    controls_->pauseButton->setVisible(false);
    controls_->resumeButton->setVisible(true);
    for (const KeyCase& key : ButtonKeys)
        if (key.button == &WindowControls::pauseButton) {
            EXPECT_EQ(ClicksOf(key, controls_->speedBar),
                      std::vector<Button*>{controls_->resumeButton})
                << key.name;
        }
}

// Full screen alone works on the title page too, so a teacher can go full screen first.
TEST_F(KeyboardShortcuts, OnTheTitlePageOnlyFullScreenKeysAct) {
    RecordClicks();
    window_->Engine().ShowInfo();
    for (const KeyCase& key : ButtonKeys)
        EXPECT_TRUE(ClicksOf(key, controls_->simulationButton).empty()) << key.name;
    Press(Qt::Key_F11);
    EXPECT_TRUE(window_->isFullScreen());
    Press(Qt::Key_Escape);
    EXPECT_FALSE(window_->isFullScreen());
}

TEST_F(KeyboardShortcuts, AnErrorInTheHandlerIsReportedByTheHandlerGuard) {
    std::vector<QString> reports;
    SetErrorReporter([&](const QString& text) { reports.push_back(text); });
    controls_->newButton->SetOnClick([] { throw RangeError(); });
    Press(Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(reports, std::vector<QString>{QStringLiteral("Range check error")});
}

// Ctrl+M ticks and clears "Messdaten" wherever the focus is, and with it the crosses of
// the measurements of 1992 to 2002 in the sky view; "Neu" clears it; on the title page
// the key does nothing.
TEST_F(KeyboardShortcuts, CtrlMTicksAndClearsMessdaten) {
    const QPoint first1992Mark(230, 89); // 9.9 mas West, 170.2 mas North
    const QRgb magenta = qRgb(255, 0, 255);
    for (QWidget* focus : FocusPlaces()) {
        focus->setFocus();
        Press(Qt::Key_M, Qt::ControlModifier);
        EXPECT_TRUE(controls_->measurementsBox->Checked()) << focus->accessibleName().toStdString();
        EXPECT_EQ(OnScreen(controls_->skyView).pixel(first1992Mark), magenta);
        Press(Qt::Key_M, Qt::ControlModifier);
        EXPECT_FALSE(controls_->measurementsBox->Checked());
        EXPECT_NE(OnScreen(controls_->skyView).pixel(first1992Mark), magenta);
    }
    Press(Qt::Key_M, Qt::ControlModifier);
    Press(Qt::Key_N, Qt::ControlModifier);
    EXPECT_FALSE(controls_->measurementsBox->Checked());
    EXPECT_NE(OnScreen(controls_->skyView).pixel(first1992Mark), magenta);
    window_->Engine().ShowInfo();
    controls_->simulationButton->setFocus();
    Press(Qt::Key_M, Qt::ControlModifier);
    EXPECT_FALSE(controls_->measurementsBox->Checked());
}

// The real commands: a run key given during a revolution, running or paused, starts no
// nested one; the revolution goes on to its end, one day step after the other.
struct RunKeyCase {
    const char* name;
    Qt::KeyboardModifiers modifiers; // with F5
    bool whilePaused;
};

class RunKeysDuringARevolution : public KeyboardShortcuts,
                                 public testing::WithParamInterface<RunKeyCase> {};

TEST_P(RunKeysDuringARevolution, ChangeNothing) {
    SetSpeed(100);
    const RunKeyCase& key = GetParam();
    int lastStep = 0;
    int deepest = 0;
    bool pressedWhilePaused = false;
    OnDayStep(
        [&](int step) {
            EXPECT_EQ(step, lastStep + 1);
            lastStep = step;
            deepest = std::max(deepest, Engine().ActiveRuns());
            if (step != 100)
                return;
            if (key.whilePaused)
                Press(Qt::Key_PageDown);
            else
                Press(Qt::Key_F5, key.modifiers);
        },
        [&](int) {
            if (pressedWhilePaused)
                return;
            pressedWhilePaused = true;
            Press(Qt::Key_F5, key.modifiers);
            EXPECT_TRUE(State().run.paused) << "the key released the pause";
            Press(Qt::Key_PageDown);
        });
    Press(Qt::Key_F5);
    EXPECT_EQ(pressedWhilePaused, key.whilePaused);
    EXPECT_EQ(lastStep, 5859);
    EXPECT_EQ(DayStepsSinceStart(), 5859);
    EXPECT_EQ(deepest, 1);
    EXPECT_EQ(Engine().ActiveRuns(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, RunKeysDuringARevolution,
    testing::Values(RunKeyCase{"F5WhileRunning", Qt::NoModifier, false},
                    RunKeyCase{"ShiftF5WhileRunning", Qt::ShiftModifier, false},
                    RunKeyCase{"F5WhilePaused", Qt::NoModifier, true},
                    RunKeyCase{"ShiftF5WhilePaused", Qt::ShiftModifier, true}),
    [](const testing::TestParamInfo<RunKeyCase>& info) { return std::string(info.param.name); });

TEST_F(KeyboardShortcuts, PageDownPausesAndContinuesARun) {
    SetSpeed(100);
    int pausedSteps = 0;
    OnDayStep(
        [&](int step) {
            if (step == 100)
                Press(Qt::Key_PageDown);
        },
        [&](int) {
            if (++pausedSteps == 3)
                Press(Qt::Key_PageDown);
        });
    Press(Qt::Key_F5);
    EXPECT_EQ(pausedSteps, 3) << "the run was not held at step 100";
    EXPECT_EQ(DayStepsSinceStart(), 5859);
    EXPECT_FALSE(controls_->pauseButton->isHidden());
}

// A presenter's remote: F5, Page Down, Ctrl+N, F5, Page Down. The second run starts out
// of the first one's pause and offers "Pause", so the last Page Down pauses it at once.
TEST_F(KeyboardShortcuts, PageDownPausesARunStartedOutOfAPauseAtTheFirstPress) {
    SetSpeed(100);
    bool secondRunStarted = false;
    bool pausedAtOnce = false;
    OnDayStep(
        [&](int step) {
            if (!secondRunStarted && step == 100)
                Press(Qt::Key_PageDown);
            if (secondRunStarted && step == 50) {
                EXPECT_FALSE(controls_->pauseButton->isHidden()) << "the second run offers Pause";
                Press(Qt::Key_PageDown);
                pausedAtOnce = State().run.paused && !controls_->resumeButton->isHidden();
                Press(Qt::Key_PageDown);
                Press(Qt::Key_N, Qt::ControlModifier);
            }
        },
        [&](int) {
            if (secondRunStarted)
                return;
            Press(Qt::Key_N, Qt::ControlModifier);
            secondRunStarted = true;
            Press(Qt::Key_F5);
        });
    Press(Qt::Key_F5);
    EXPECT_TRUE(secondRunStarted);
    EXPECT_TRUE(pausedAtOnce);
    EXPECT_EQ(Engine().ActiveRuns(), 0);
    EXPECT_FALSE(controls_->pauseButton->isHidden());
}

// The offscreen screen has no panels: maximised and full screen cover the same area
// there (the frame and the difference are tested on a real X server under a window
// manager, tests/realwindow).
TEST_F(KeyboardShortcuts, F11SwitchesFullScreenOnAndF11OrEscapeBackToTheMaximisedWindow) {
    const QRect maximised = window_->geometry();
    const QRect screen = window_->screen()->geometry();
    for (const Qt::Key leave : {Qt::Key_F11, Qt::Key_Escape}) {
        Press(Qt::Key_F11);
        EXPECT_TRUE(window_->isFullScreen());
        EXPECT_EQ(window_->geometry(), screen);
        EXPECT_EQ(controls_->backdrop->geometry(), QRect(QPoint(0, 0), screen.size()));
        EXPECT_EQ(controls_->skyPanel->pos(), QPoint(8, 8));
        Press(leave);
        EXPECT_TRUE(window_->isMaximized());
        EXPECT_EQ(window_->geometry(), maximised);
    }
    Press(Qt::Key_Escape);
    EXPECT_TRUE(window_->isMaximized()) << "Escape outside full screen";
}

} // namespace
