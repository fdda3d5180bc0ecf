// The keys help headless: Shift+F1 and "?" show the table of keys over the simulation
// and over the title page, on top of everything and with the focus, so no key reaches
// the controls beneath; Escape, a click anywhere or its key again hide it and give the
// focus back; the click does nothing else.

#include "control.h"
#include "window/layout_places.h"
#include "window_test.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

namespace {

struct HelpKeyCase {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool onTheTitlePage;
};

class KeysHelpTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        window_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    }

    static QWidget* Focus() { return QApplication::focusWidget(); }

    static void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(Focus(), key, modifiers);
    }

    // Whether the help shows on top of the window at `point` (in the window).
    bool HelpOnTopAt(QPoint point) const {
        QWidget* top = window_->childAt(point);
        return top != nullptr &&
               (top == Control("keysHelp") || Control("keysHelp")->isAncestorOf(top));
    }
};

class HelpKeyTest : public KeysHelpTest, public testing::WithParamInterface<HelpKeyCase> {};

TEST_P(HelpKeyTest, ShowsTheTableOnTopUntilEscape) {
    const HelpKeyCase& key = GetParam();
    if (key.onTheTitlePage)
        Click(Control<QPushButton>("infoButton"));
    QWidget* const focusBefore = Focus();
    ASSERT_NE(focusBefore, nullptr);

    Press(key.key, key.modifiers);
    ASSERT_TRUE(Control("keysHelp")->isVisible());
    EXPECT_EQ(Focus(), Control("keysHelp"));
    for (const QPoint corner : {QPoint(2, 2), window_->rect().bottomRight() - QPoint(2, 2),
                                places::TitlePanel.center(), places::ChartPanel.center()})
        EXPECT_TRUE(HelpOnTopAt(corner)) << corner.x() << "," << corner.y();

    Press(Qt::Key_Escape);
    EXPECT_TRUE(Control("keysHelp")->isHidden());
    EXPECT_EQ(Focus(), focusBefore);
    EXPECT_EQ(Control("titlePanel")->isHidden(), !key.onTheTitlePage);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, HelpKeyTest,
    testing::Values(
        HelpKeyCase{"ShiftF1OnTheSimulation", Qt::Key_F1, Qt::ShiftModifier, false},
        HelpKeyCase{"QuestionMarkOnTheSimulation", Qt::Key_Question, Qt::NoModifier, false},
        HelpKeyCase{"ShiftF1OnTheTitlePage", Qt::Key_F1, Qt::ShiftModifier, true},
        HelpKeyCase{"QuestionMarkOnTheTitlePage", Qt::Key_Question, Qt::NoModifier, true}),
    [](const testing::TestParamInfo<HelpKeyCase>& info) { return std::string(info.param.name); });

// A click on "ein Umlauf" beneath the table hides the table and starts nothing.
TEST_F(KeysHelpTest, AClickHidesItAndReachesNothingBeneath) {
    Press(Qt::Key_F1, Qt::ShiftModifier);
    ASSERT_TRUE(Control("keysHelp")->isVisible());
    const QPoint oneRevolution =
        Control<QPushButton>("oneRevolutionButton")
            ->mapTo(window_.get(), Control<QPushButton>("oneRevolutionButton")->rect().center());
    QTest::mouseClick(window_->childAt(oneRevolution), Qt::LeftButton, {},
                      window_->childAt(oneRevolution)->mapFrom(window_.get(), oneRevolution));
    DispatchPendingEvents();
    EXPECT_TRUE(Control("keysHelp")->isHidden());
    EXPECT_EQ(ShownLesson().ActiveRuns(), 0);
    EXPECT_EQ(DayStepsSinceStart(), 0);
}

// The speed bar keeps its place under the arrow keys while the table shows; the key
// of the table hides it again and gives the bar the focus back.
TEST_F(KeysHelpTest, KeysReachNoControlBeneathWhileItShows) {
    Control<QScrollBar>("speedBar")->setFocus();
    Press(Qt::Key_Question);
    ASSERT_TRUE(Control("keysHelp")->isVisible());
    for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Left, Qt::Key_End, Qt::Key_Space, Qt::Key_Tab})
        Press(key);
    EXPECT_EQ(Control<QScrollBar>("speedBar")->value(), 95);
    EXPECT_TRUE(Control("keysHelp")->isVisible());
    Press(Qt::Key_Question);
    EXPECT_TRUE(Control("keysHelp")->isHidden());
    EXPECT_EQ(Focus(), Control<QScrollBar>("speedBar"));
}

// "Info" while the table shows puts the focus on "Simulation" and takes the table away.
TEST_F(KeysHelpTest, GoesWhenF1ShowsTheTitlePage) {
    Press(Qt::Key_F1, Qt::ShiftModifier);
    Press(Qt::Key_F1);
    EXPECT_FALSE(Control("titlePanel")->isHidden());
    EXPECT_TRUE(Control("keysHelp")->isHidden());
    EXPECT_EQ(Focus(), Control<QPushButton>("simulationButton"));
}

// The table is set in the window's font at the size the lesson shows now, whether the
// help was made at that size or another (a change of language makes it anew), and
// takes the size of its text.
TEST_F(KeysHelpTest, TableIsSetInTheWindowsFontAtEverySize) {
    const auto expectTableInWindowFont = [this](const char* when) {
        SCOPED_TRACE(when);
        Press(Qt::Key_Question);
        ASSERT_TRUE(Control("keysHelp")->isVisible());
        EXPECT_EQ(Control<QLabel>("keysTable")->font().pixelSize(), window_->font().pixelSize());
        EXPECT_EQ(Control("keysPanel")->size(), Control("keysPanel")->sizeHint());
        Press(Qt::Key_Escape);
    };
    expectTableInWindowFont("made and shown at the designed size");
    Press(Qt::Key_Plus, Qt::ControlModifier);
    WaitForLessonSize();
    ASSERT_GT(window_->font().pixelSize(), 13);
    expectTableInWindowFont("made at the designed size, shown larger");
    Click(Control("englishButton"));
    expectTableInWindowFont("made and shown larger");
    Press(Qt::Key_0, Qt::ControlModifier);
    WaitForLessonSize();
    ASSERT_EQ(window_->font().pixelSize(), 13);
    expectTableInWindowFont("made larger, shown at the designed size");
}

} // namespace
