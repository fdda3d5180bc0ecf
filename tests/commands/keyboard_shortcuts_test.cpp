// The keys of the run commands and of full screen, pressed on the window headless: each
// key presses its button, through the button's click handler and the handler guard,
// wherever the focus is; nothing on the title page; a run command by key nests in a run
// as a click does; F11 and Escape switch full screen.

#include "platform/guarded_arithmetic.h"
#include "platform/handler_guard.h"
#include "tests/display/window_test.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <map>

namespace {

struct KeyCase {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    Button* SimulationWindow::*button;
};

const KeyCase ButtonKeys[] = {
    {"F5", Qt::Key_F5, Qt::NoModifier, &SimulationWindow::oneRevolutionButton},
    {"Shift+F5", Qt::Key_F5, Qt::ShiftModifier, &SimulationWindow::manyRevolutionsButton},
    {"Page Down", Qt::Key_PageDown, Qt::NoModifier, &SimulationWindow::pauseButton},
    {"Pause", Qt::Key_Pause, Qt::NoModifier, &SimulationWindow::pauseButton},
    {"Ctrl+N", Qt::Key_N, Qt::ControlModifier, &SimulationWindow::newButton},
    {"Ctrl+I", Qt::Key_I, Qt::ControlModifier, &SimulationWindow::invertButton},
    {"F1", Qt::Key_F1, Qt::NoModifier, &SimulationWindow::infoButton},
    {"Ctrl+Q", Qt::Key_Q, Qt::ControlModifier, &SimulationWindow::endButton},
};

class KeyboardShortcuts : public WindowTest {
  protected:
    // Every button's click handler records the button instead of doing its work.
    void RecordClicks() {
        for (Button* button : form_->findChildren<Button*>())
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
        return {form_->oneRevolutionButton, form_->speedBar, form_->dayField,
                form_->chartHiddenButton, form_->orbitHiddenButton};
    }

  private:
    std::vector<Button*> clicked_;
};

TEST_F(KeyboardShortcuts, EachKeyClicksItsButtonWhereverTheFocusIs) {
    RecordClicks();
    for (QWidget* focus : FocusPlaces())
        for (const KeyCase& key : ButtonKeys) {
            const std::vector<Button*> expected = {(*form_).*key.button};
            EXPECT_EQ(ClicksOf(key, focus), expected)
                << key.name << " with the focus on " << focus->accessibleName().toStdString();
        }
}

TEST_F(KeyboardShortcuts, PageDownAndPauseClickWeiterWhileItIsShown) {
    RecordClicks();
    form_->pauseButton->SetVisible(false);
    form_->resumeButton->SetVisible(true);
    for (const KeyCase& key : ButtonKeys)
        if (key.button == &SimulationWindow::pauseButton) {
            EXPECT_EQ(ClicksOf(key, form_->speedBar), std::vector<Button*>{form_->resumeButton})
                << key.name;
        }
}

TEST_F(KeyboardShortcuts, KeysDoNothingOnTheTitlePage) {
    RecordClicks();
    form_->ShowInfo();
    for (const KeyCase& key : ButtonKeys)
        EXPECT_TRUE(ClicksOf(key, form_->simulationButton).empty()) << key.name;
    Press(Qt::Key_F11);
    EXPECT_FALSE(form_->isFullScreen());
}

TEST_F(KeyboardShortcuts, AnErrorInTheHandlerIsReportedByTheHandlerGuard) {
    std::vector<QString> reports;
    SetErrorReporter([&](const QString& text) { reports.push_back(text); });
    form_->newButton->SetOnClick([] { throw RangeError(); });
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
        EXPECT_TRUE(form_->measurementsBox->Checked()) << focus->accessibleName().toStdString();
        EXPECT_EQ(OnScreen(form_->skyPaintBox).pixel(first1992Mark), magenta);
        Press(Qt::Key_M, Qt::ControlModifier);
        EXPECT_FALSE(form_->measurementsBox->Checked());
        EXPECT_NE(OnScreen(form_->skyPaintBox).pixel(first1992Mark), magenta);
    }
    Press(Qt::Key_M, Qt::ControlModifier);
    Press(Qt::Key_N, Qt::ControlModifier);
    EXPECT_FALSE(form_->measurementsBox->Checked());
    EXPECT_NE(OnScreen(form_->skyPaintBox).pixel(first1992Mark), magenta);
    form_->ShowInfo();
    form_->simulationButton->setFocus();
    Press(Qt::Key_M, Qt::ControlModifier);
    EXPECT_FALSE(form_->measurementsBox->Checked());
}

// The real commands: F5 during a revolution runs a whole nested one, then the outer one
// goes on to its end.
TEST_F(KeyboardShortcuts, F5DuringARunNestsAWholeRevolution) {
    SetSpeed(100);
    int lastStep = 0;
    OnDayStep([&](int step) {
        lastStep = step;
        if (step == 100)
            Press(Qt::Key_F5);
    });
    Press(Qt::Key_F5);
    EXPECT_EQ(lastStep, 100 + 5859 + (5859 - 100));
    EXPECT_EQ(form_->Run().ActiveRuns(), 0);
}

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
    EXPECT_TRUE(form_->pauseButton->Visible());
}

// The offscreen screen has no panels: maximised and full screen cover the same area
// there (the frame and the difference are tested on a real X server under a window
// manager, tests/realwindow).
TEST_F(KeyboardShortcuts, F11SwitchesFullScreenOnAndF11OrEscapeBackToTheMaximisedWindow) {
    const QRect maximised = form_->geometry();
    const QRect screen = form_->screen()->geometry();
    for (const Qt::Key leave : {Qt::Key_F11, Qt::Key_Escape}) {
        Press(Qt::Key_F11);
        EXPECT_TRUE(form_->isFullScreen());
        EXPECT_EQ(form_->geometry(), screen);
        EXPECT_EQ(form_->backdrop->geometry(), QRect(QPoint(0, 0), screen.size()));
        EXPECT_EQ(form_->skyPanel->pos(), QPoint(8, 8));
        Press(leave);
        EXPECT_TRUE(form_->isMaximized());
        EXPECT_EQ(form_->geometry(), maximised);
    }
    Press(Qt::Key_Escape);
    EXPECT_TRUE(form_->isMaximized()) << "Escape outside full screen";
}

} // namespace
