// The keys of the run commands and of full screen, pressed on the window headless: each
// key presses its button, through the button's click handler and the handler guard,
// wherever the focus is; on the title page only full screen; a run command by key does
// nothing while a revolution runs or is paused (a click nests); F11 and Escape switch
// full screen.

#include "control.h"
#include "platform/handler_guard.h"
#include "platform/read_only_field.h"
#include "simulation/guarded_arithmetic.h"
#include "window/layout_places.h"
#include "window/lesson_image_view.h"
#include "window/lesson_scale.h"
#include "window_test.h"

#include <QCheckBox>
#include <QFrame>
#include <QGuiApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <map>
#include <string_view>

namespace {

struct KeyCase {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* button;
};

const KeyCase ButtonKeys[] = {
    {"F5", Qt::Key_F5, Qt::NoModifier, "oneRevolutionButton"},
    {"Shift+F5", Qt::Key_F5, Qt::ShiftModifier, "manyRevolutionsButton"},
    {"Page Down", Qt::Key_PageDown, Qt::NoModifier, "pauseButton"},
    {"Pause", Qt::Key_Pause, Qt::NoModifier, "pauseButton"},
    {"Ctrl+N", Qt::Key_N, Qt::ControlModifier, "newButton"},
    {"Ctrl+I", Qt::Key_I, Qt::ControlModifier, "invertButton"},
    {"F1", Qt::Key_F1, Qt::NoModifier, "infoButton"},
    {"Ctrl+Q", Qt::Key_Q, Qt::ControlModifier, "endButton"},
};

class KeyboardShortcuts : public WindowTest {
  protected:
    // Every button's click records the button instead of doing its work.
    void RecordClicks() {
        for (QPushButton* button : window_->findChildren<QPushButton*>()) {
            QObject::disconnect(button, &QPushButton::clicked, nullptr, nullptr);
            QObject::connect(button, &QPushButton::clicked,
                             [this, button] { clicked_.push_back(button); });
        }
    }

    // The buttons the key clicked, with the focus on `focus`.
    std::vector<QPushButton*> ClicksOf(const KeyCase& key, QWidget* focus) {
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
        return {Control<QPushButton>("oneRevolutionButton"), Control<QScrollBar>("speedBar"),
                Control<ReadOnlyField>("dayField"), Control<QRadioButton>("chartHiddenButton"),
                Control<QRadioButton>("orbitHiddenButton")};
    }

  private:
    std::vector<QPushButton*> clicked_;
};

TEST_F(KeyboardShortcuts, EachKeyClicksItsButtonWhereverTheFocusIs) {
    RecordClicks();
    for (QWidget* focus : FocusPlaces())
        for (const KeyCase& key : ButtonKeys) {
            const std::vector<QPushButton*> expected = {Control<QPushButton>(key.button)};
            EXPECT_EQ(ClicksOf(key, focus), expected)
                << key.name << " with the focus on " << focus->accessibleName().toStdString();
        }
}

TEST_F(KeyboardShortcuts, PageDownAndPauseClickResumeWhileItIsShown) {
    RecordClicks();
    window_->ShownLesson().Pause();
    for (const KeyCase& key : ButtonKeys)
        if (key.button == std::string_view("pauseButton")) {
            EXPECT_EQ(ClicksOf(key, Control<QScrollBar>("speedBar")),
                      std::vector<QPushButton*>{Control<QPushButton>("resumeButton")})
                << key.name;
        }
}

// Full screen alone works on the title page too, so a teacher can go full screen first.
TEST_F(KeyboardShortcuts, OnTheTitlePageOnlyFullScreenKeysAct) {
    RecordClicks();
    window_->ShownLesson().ShowInfo();
    for (const KeyCase& key : ButtonKeys)
        EXPECT_TRUE(ClicksOf(key, Control<QPushButton>("simulationButton")).empty()) << key.name;
    Press(Qt::Key_F11);
    EXPECT_TRUE(window_->isFullScreen());
    Press(Qt::Key_Escape);
    EXPECT_FALSE(window_->isFullScreen());
}

TEST_F(KeyboardShortcuts, AnErrorInTheHandlerIsReportedByTheHandlerGuard) {
    std::vector<QString> reports;
    SetErrorReporter([&](const QString& text) { reports.push_back(text); });
    QPushButton* newButton = Control<QPushButton>("newButton");
    QObject::disconnect(newButton, &QPushButton::clicked, nullptr, nullptr);
    ConnectGuarded(newButton, &QPushButton::clicked, newButton, [] { throw RangeError(); });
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
        EXPECT_TRUE(Control<QCheckBox>("measurementsBox")->isChecked())
            << focus->accessibleName().toStdString();
        EXPECT_EQ(OnScreen(Control<LessonImageView>("skyView")).pixel(first1992Mark), magenta);
        Press(Qt::Key_M, Qt::ControlModifier);
        EXPECT_FALSE(Control<QCheckBox>("measurementsBox")->isChecked());
        EXPECT_NE(OnScreen(Control<LessonImageView>("skyView")).pixel(first1992Mark), magenta);
    }
    // "Neu" keeps the choice, and the restarted sky shows the marks of 1992 again.
    Press(Qt::Key_M, Qt::ControlModifier);
    Press(Qt::Key_N, Qt::ControlModifier);
    EXPECT_TRUE(Control<QCheckBox>("measurementsBox")->isChecked());
    EXPECT_EQ(OnScreen(Control<LessonImageView>("skyView")).pixel(first1992Mark), magenta);
    window_->ShownLesson().ShowInfo();
    Control<QPushButton>("simulationButton")->setFocus();
    Press(Qt::Key_M, Qt::ControlModifier);
    EXPECT_TRUE(Control<QCheckBox>("measurementsBox")->isChecked()) << "Ctrl+M on the title page";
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
            deepest = std::max(deepest, ShownLesson().ActiveRuns());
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
    EXPECT_EQ(ShownLesson().ActiveRuns(), 0);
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
    EXPECT_FALSE(Control<QPushButton>("pauseButton")->isHidden());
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
                EXPECT_FALSE(Control<QPushButton>("pauseButton")->isHidden())
                    << "the second run offers Pause";
                Press(Qt::Key_PageDown);
                pausedAtOnce =
                    State().run.paused && !Control<QPushButton>("resumeButton")->isHidden();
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
    EXPECT_EQ(ShownLesson().ActiveRuns(), 0);
    EXPECT_FALSE(Control<QPushButton>("pauseButton")->isHidden());
}

// The offscreen screen has no panels: maximised and full screen cover the same area
// there (the frame and the difference are tested on a real X server under a window
// manager, tests/realwindow).
TEST_F(KeyboardShortcuts, F11SwitchesFullScreenOnAndF11OrEscapeBackToTheMaximisedWindow) {
    const QRect maximised = window_->geometry();
    const QRect screen = window_->screen()->geometry();
    for (const Qt::Key leave : {Qt::Key_F11, Qt::Key_Escape}) {
        Press(Qt::Key_F11);
        WaitForLessonSize();
        EXPECT_TRUE(window_->isFullScreen());
        EXPECT_EQ(window_->geometry(), screen);
        EXPECT_EQ(Control<QFrame>("backdrop")->geometry(), QRect(QPoint(0, 0), screen.size()));
        // The lesson grown to fit the screen, in its middle (tests/window/lesson_scaling_test).
        const double scale = FittingScale(screen.size(), places::LessonExtent);
        const auto scaled = [scale](int designed) {
            return static_cast<int>(std::lround(designed * scale));
        };
        const QPoint lesson((screen.width() - scaled(places::LessonExtent.width())) / 2,
                            (screen.height() - scaled(places::LessonExtent.height())) / 2);
        EXPECT_EQ(Control("skyPanel")->pos(), lesson + QPoint(scaled(8), scaled(8)));
        Press(leave);
        EXPECT_TRUE(window_->isMaximized());
        EXPECT_EQ(window_->geometry(), maximised);
        EXPECT_EQ(Control("skyPanel")->pos(), QPoint(8, 8));
    }
    Press(Qt::Key_Escape);
    EXPECT_TRUE(window_->isMaximized()) << "Escape outside full screen";
}

} // namespace
