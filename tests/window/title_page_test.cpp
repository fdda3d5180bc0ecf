// The title page headless: while it is shown nothing beneath it takes the focus or a
// key, whatever is pressed; only "Simulation" reacts (and full screen, tested with the
// keys). "Info" and F1 put the focus on "Simulation", "Simulation" puts it on
// "ein Umlauf".

#include "beneath_title_page.h"
#include "control.h"
#include "window_test.h"

#include <QApplication>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

namespace {

struct TitlePageKey {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool opensTheSimulation;
};

const TitlePageKey TitlePageKeys[] = {
    {"Tab", Qt::Key_Tab, Qt::NoModifier, false},
    {"Shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier, false},
    {"Right", Qt::Key_Right, Qt::NoModifier, false},
    {"Left", Qt::Key_Left, Qt::NoModifier, false},
    {"Down", Qt::Key_Down, Qt::NoModifier, false},
    {"Up", Qt::Key_Up, Qt::NoModifier, false},
    {"F5", Qt::Key_F5, Qt::NoModifier, false},
    {"Shift+F5", Qt::Key_F5, Qt::ShiftModifier, false},
    {"Page Down", Qt::Key_PageDown, Qt::NoModifier, false},
    {"Pause", Qt::Key_Pause, Qt::NoModifier, false},
    {"Ctrl+N", Qt::Key_N, Qt::ControlModifier, false},
    {"Ctrl+I", Qt::Key_I, Qt::ControlModifier, false},
    {"Ctrl+Q", Qt::Key_Q, Qt::ControlModifier, false},
    {"F1", Qt::Key_F1, Qt::NoModifier, false},
    {"Return", Qt::Key_Return, Qt::NoModifier, true},
    {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, true},
    {"Space", Qt::Key_Space, Qt::NoModifier, true},
};

class TitlePage : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        SetSpeed(100);
        window_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
        // A run that starts anyway is stopped after its first step, so it shows.
        SetPumpHook([this] { StopRun(); });
    }

    BeneathTitlePage Now() { return StateBeneathTitlePage(*window_); }

    static QWidget* Focus() { return QApplication::focusWidget(); }

    void Press(const TitlePageKey& key) {
        QWidget* receiver = Focus() != nullptr ? Focus() : window_.get();
        QTest::keyClick(receiver, key.key, key.modifiers);
    }
};

// Every key from the title page, three times over: the presses that reached the
// controls beneath before (Tab three times and Enter ended the program) change nothing.
TEST_F(TitlePage, NoKeyReachesTheControlsBeneath) {
    for (const TitlePageKey& key : TitlePageKeys) {
        SCOPED_TRACE(key.name);
        Click(Control<QPushButton>("infoButton"));
        const BeneathTitlePage before = Now();
        for (int press = 0; press < 3 && !Control("titlePanel")->isHidden(); ++press) {
            Press(key);
            EXPECT_EQ(Now(), before);
        }
        EXPECT_EQ(!Control("titlePanel")->isHidden(), !key.opensTheSimulation);
        EXPECT_EQ(Focus(), key.opensTheSimulation
                               ? static_cast<QWidget*>(Control<QPushButton>("oneRevolutionButton"))
                               : static_cast<QWidget*>(Control<QPushButton>("simulationButton")));
    }
}

TEST_F(TitlePage, InfoAndF1PutTheFocusOnSimulationAndNothingBeneathTakesItBack) {
    const std::vector<std::pair<const char*, std::function<void()>>> ways = {
        {"Info", [this] { Click(Control<QPushButton>("infoButton")); }},
        {"F1", [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1); }},
    };
    for (const auto& [name, showInfo] : ways) {
        SCOPED_TRACE(name);
        Control<QScrollBar>("speedBar")->setFocus();
        showInfo();
        ASSERT_FALSE(Control("titlePanel")->isHidden());
        EXPECT_EQ(Focus(), Control<QPushButton>("simulationButton"));
        Control<QPushButton>("endButton")->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(Focus(), Control<QPushButton>("simulationButton")) << "the focus went beneath";
        Click(Control<QPushButton>("simulationButton"));
        EXPECT_EQ(Focus(), Control<QPushButton>("oneRevolutionButton"));
    }
}

} // namespace
