// The controls under the keyboard: Return, the keypad's Enter and Space press a button;
// a radio group is one tab stop, its checked button; the arrow keys choose the
// neighbour in reading order, round the ends, as a click would.

#include "platform/arrow_key_radio_button.h"
#include "platform/bevelled_panel.h"
#include "platform/enter_presses_button.h"
#include "platform/handler_guard.h"

#include <QApplication>
#include <QButtonGroup>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A button, a panel with three radio buttons stacked in reading order (created in
// another order), and a button after them; the group counts the runs of its handler for
// each radio button, and the first button its clicks.
class KeyboardTest : public testing::Test {
  protected:
    void SetUp() override {
        window_.setGeometry(0, 0, 300, 200);
        before_ = new QPushButton(QStringLiteral("before"), &window_);
        before_->setGeometry(10, 10, 80, 25);
        PressOnEnter(*before_);
        // The first button's handler goes through the same guarded connection as the group's, and
        // its counter is what the key test reads after each key.
        ConnectGuarded(before_, &QPushButton::clicked, &window_, [this] { ++clicks_; });
        auto* panel = new BevelledPanel(&window_);
        panel->setGeometry(10, 40, 200, 100);
        auto* group = new QButtonGroup(panel);
        // Creating the buttons in the order 2, 0, 1 makes creation order differ from reading
        // order, so code that took the neighbour by creation would fail the arrow tests. The row
        // alone sets the place: y is 10, 35 and 60 for rows 0, 1 and 2.
        for (const int row : {2, 0, 1}) {
            auto* radio = new ArrowKeyRadioButton(QStringLiteral("choice %1").arg(row), panel);
            radio->setGeometry(10, 10 + 25 * row, 150, 20);
            group->addButton(radio, row);
            radios_[row] = radio;
        }
        ConnectGuarded(group, &QButtonGroup::idToggled, &window_, [this](int row, bool checked) {
            // A change of choice emits idToggled twice, once for the button that loses the check
            // and once for the one that gains it. Counting only the latter makes one move equal
            // one run.
            if (checked)
                ++runs_[row];
        });
        after_ = new QPushButton(QStringLiteral("after"), &window_);
        after_->setGeometry(10, 150, 80, 25);
        // Qt's default tab order follows creation, which here is not the reading order, so the
        // chain is set link by link from the first button to the last.
        QWidget::setTabOrder(before_, radios_[0]);
        QWidget::setTabOrder(radios_[0], radios_[1]);
        QWidget::setTabOrder(radios_[1], radios_[2]);
        QWidget::setTabOrder(radios_[2], after_);
        window_.show();
        window_.activateWindow();
        // QApplication::focusWidget() gives a widget only while a window of the application is
        // active, so a window that does not activate ends the test here.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
    }

    // Checks a row as a starting state. The counter is cleared after setChecked, because that call
    // runs the group's handler too; the row that loses its check counts nothing.
    void Check(int row) {
        radios_[row]->setChecked(true);
        runs_[row] = 0;
    }

    // Returns the widget that has the focus after one Tab, or one Backtab, sent to `from`.
    QWidget* TabFrom(QWidget* from, bool backwards = false) {
        from->setFocus();
        QTest::keyClick(from, backwards ? Qt::Key_Backtab : Qt::Key_Tab);
        return QApplication::focusWidget();
    }

    QWidget window_;
    QPushButton* before_ = nullptr;
    QPushButton* after_ = nullptr;
    // Indexed by row, not by order of creation. The panel owns the buttons and the window owns the
    // panel.
    ArrowKeyRadioButton* radios_[3] = {};
    int runs_[3] = {};
    int clicks_ = 0;
};

TEST_F(KeyboardTest, ReturnEnterAndSpacePressTheFocusedButtonOnce) {
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        // Starting from zero for each key keeps a missed or doubled click from spilling into the
        // next key's count.
        clicks_ = 0;
        before_->setFocus();
        QTest::keyClick(before_, key);
        EXPECT_EQ(clicks_, 1) << key;
    }
}

TEST_F(KeyboardTest, TabEntersAGroupAtItsCheckedButtonAndLeavesItWithTheNextTab) {
    Check(1);
    EXPECT_EQ(TabFrom(before_), radios_[1]);
    EXPECT_EQ(TabFrom(radios_[1]), after_);
    EXPECT_EQ(TabFrom(after_, true), radios_[1]);
    // Moving the check while the focus is outside the group shows that the tab stop follows it:
    // the same Tab from the first button now lands on row 2 instead of row 1.
    Check(2);
    EXPECT_EQ(TabFrom(before_), radios_[2]) << "the tab stop did not follow the check";
    EXPECT_EQ(runs_[0] + runs_[1] + runs_[2], 0) << "Tab is no click";
}

TEST_F(KeyboardTest, AGroupWithNoneCheckedIsEnteredAtItsFirstButton) {
    // Check is not called here, so no radio button has been checked when Tab arrives.
    EXPECT_EQ(TabFrom(before_), radios_[0]);
}

// The row checked and focused before the key, the key, and the row expected to have both check and
// focus afterwards.
struct ArrowCase {
    int checked;
    Qt::Key key;
    int chosen;
};

class ArrowKeyTest : public KeyboardTest, public testing::WithParamInterface<ArrowCase> {};

TEST_P(ArrowKeyTest, ChoosesTheNeighbourAsAClickWould) {
    const ArrowCase c = GetParam();
    Check(c.checked);
    radios_[c.checked]->setFocus();
    QTest::keyClick(radios_[c.checked], c.key);
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(radios_[row]->isChecked(), row == c.chosen) << row;
        // The row left behind must show 0 runs although it was toggled, and the chosen one exactly
        // 1, as after a single click.
        EXPECT_EQ(runs_[row], row == c.chosen ? 1 : 0) << row;
    }
    EXPECT_EQ(QApplication::focusWidget(), radios_[c.chosen]);
}

// Down and Right step forward, Up and Left back. Two cases wrap: Down from row 2 gives 0, and Left
// from row 0 gives 2.
INSTANTIATE_TEST_SUITE_P(InReadingOrderRoundTheEnds, ArrowKeyTest,
                         testing::Values(ArrowCase{0, Qt::Key_Down, 1},
                                         ArrowCase{1, Qt::Key_Right, 2},
                                         ArrowCase{2, Qt::Key_Down, 0}, ArrowCase{1, Qt::Key_Up, 0},
                                         ArrowCase{0, Qt::Key_Left, 2}));

TEST_F(KeyboardTest, ArrowKeysPassOverADisabledButtonAndRunTheHandlerGuarded) {
    Check(0);
    // With row 1 disabled, Down from row 0 has to land on row 2.
    radios_[1]->setEnabled(false);
    std::vector<QString> reports;
    SetErrorReporter([&](const QString& text) { reports.push_back(text); });
    // This handler runs in addition to the group's. It throws only on the gain of the check, so
    // exactly one report is expected.
    ConnectGuarded(radios_[2], &QRadioButton::toggled, &window_, [](bool checked) {
        if (checked)
            throw std::runtime_error("Integer overflow");
    });
    radios_[0]->setFocus();
    QTest::keyClick(radios_[0], Qt::Key_Down);
    // The reporter holds a reference to the local `reports`, so it is taken out before that vector
    // goes out of scope.
    SetErrorReporter({});
    EXPECT_TRUE(radios_[2]->isChecked());
    EXPECT_EQ(reports, std::vector<QString>{"Integer overflow"});
}

} // namespace
