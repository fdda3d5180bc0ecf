// The controls' own behaviour: radio groups and when their guarded handler runs, the
// controls' own visibility, the wrapping check box, the scroll bar's steps and focus
// frame, the read-only field, the main window's start, the theme.

#include "platform/arrow_key_radio_button.h"
#include "platform/arrow_key_scroll_bar.h"
#include "platform/bevelled_panel.h"
#include "platform/event_pump.h"
#include "platform/fonts.h"
#include "platform/handler_guard.h"
#include "platform/main_window.h"
#include "platform/read_only_field.h"
#include "platform/style_manager.h"
#include "platform/wrapping_check_box.h"

#include <QAccessible>
#include <QApplication>
#include <QButtonGroup>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTest>
#include <QWheelEvent>
#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Two panels of radio buttons, each a group whose guarded handler counts its runs for
// each button, wired as the window's panels wire theirs.
class RadioGroupTest : public testing::Test {
  protected:
    // Order matters here: the handler is connected before the first button is checked, so that
    // setup check already counts as a run, and the counters are cleared only afterwards.
    void SetUp() override {
        window_.setGeometry(0, 0, 400, 200);
        for (int group = 0; group < 2; ++group) {
            // Each panel is a child of the window, its group and buttons are children of the
            // panel, so destroying window_ with the fixture frees them all; the arrays hold plain
            // pointers that own nothing.
            auto* panel = new BevelledPanel(&window_);
            panel->setGeometry(10 + 190 * group, 10, 180, 100);
            groups_[group] = new QButtonGroup(panel);
            for (int i = 0; i < 2; ++i) {
                auto* button = new ArrowKeyRadioButton(QStringLiteral("choice %1").arg(i), panel);
                button->setGeometry(10, 10 + 30 * i, 150, 20);
                // The id is the button's index in its panel, which lets the handler use it
                // directly as the second index of clicks_.
                groups_[group]->addButton(button, i);
                buttons_[group][i] = button;
            }
            ConnectGuarded(groups_[group], &QButtonGroup::idToggled, &window_,
                           [this, group](int i, bool checked) {
                               // A change of choice emits idToggled twice, once for the button
                               // that loses the check and once for the one that gains it. Counting
                               // only the latter gives one run per choice.
                               if (checked)
                                   ++clicks_[group][i];
                           });
            buttons_[group][0]->setChecked(true);
        }
        // Checking button 0 in both panels has just raised these two counters to 1; without the
        // reset every later count of button 0 would be off by one.
        clicks_[0][0] = clicks_[1][0] = 0;
        window_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
    }

    QWidget window_;
    QButtonGroup* groups_[2] = {};
    ArrowKeyRadioButton* buttons_[2][2] = {};
    int clicks_[2][2] = {};
};

TEST_F(RadioGroupTest, ButtonsExcludeEachOtherWithinTheirGroupOnly) {
    buttons_[0][1]->setChecked(true);
    EXPECT_FALSE(buttons_[0][0]->isChecked());
    EXPECT_TRUE(buttons_[0][1]->isChecked());
    EXPECT_TRUE(buttons_[1][0]->isChecked());
    EXPECT_FALSE(buttons_[1][1]->isChecked());
}

// The first click toggles button 1 and counts once. The second finds it checked already; an
// exclusive group keeps it checked and no toggle follows, so the count stays 1.
TEST_F(RadioGroupTest, UserCheckingRunsTheHandlerOnceAndCheckingTheCheckedOneRunsNothing) {
    QTest::mouseClick(buttons_[0][1], Qt::LeftButton);
    EXPECT_TRUE(buttons_[0][1]->isChecked());
    QTest::mouseClick(buttons_[0][1], Qt::LeftButton);
    EXPECT_EQ(clicks_[0][1], 1);
    EXPECT_EQ(clicks_[0][0], 0); // being unchecked is no click
}

// The whole control takes the click, the caption's far end too.
TEST_F(RadioGroupTest, UserClickIsGuarded) {
    std::vector<QString> reports;
    SetErrorReporter([&](const QString& text) { reports.push_back(text); });
    // This handler joins the counting one from SetUp. It listens to idClicked, which a user's
    // click emits and setChecked does not, so only the mouse click below can make it throw.
    ConnectGuarded(groups_[0], &QButtonGroup::idClicked, &window_,
                   [](int) { throw std::runtime_error("Integer overflow"); });
    // The button is 150 wide and 20 high, so (145, 10) is five pixels from its right end at half
    // height.
    QTest::mouseClick(buttons_[0][1], Qt::LeftButton, {}, QPoint(145, 10));
    // The button changes its check state before it emits the click, so an error in the handler
    // leaves the new choice standing.
    EXPECT_TRUE(buttons_[0][1]->isChecked());
    EXPECT_EQ(reports, std::vector<QString>{"Integer overflow"});
    // The reporter refers to the local vector, so it has to be taken out before that vector goes
    // out of scope.
    SetErrorReporter({});
}

// Qt keeps a widget's own setting apart from the effective state. Hiding the panel makes the
// button invisible without marking it hidden, and isEnabledTo(panel) looks only at levels below
// the panel, so the panel's own disabling does not count. Enabling the panel again does not undo
// the button's own setEnabled(false).
TEST(ControlTest, VisibleAndEnabledAreTheControlsOwnSettings) {
    QWidget window;
    auto* panel = new BevelledPanel(&window);
    auto* button = new QPushButton(QStringLiteral("Weiter"), panel);
    window.show();
    panel->setVisible(false);
    EXPECT_FALSE(button->isHidden());
    EXPECT_FALSE(button->isVisible());
    panel->setEnabled(false);
    EXPECT_TRUE(button->isEnabledTo(panel));
    button->setEnabled(false);
    panel->setEnabled(true);
    EXPECT_FALSE(button->isEnabledTo(panel));
}

// Rows of the grabbed control that hold dark (text) pixels right of `fromX`, grouped
// into bands of consecutive rows.
int TextBands(const QImage& image, int fromX) {
    // A band is counted at its first dark row, and a light row ends it. Rows light, dark, dark,
    // light, dark give 2. Two lines of text therefore count as two only if at least one row
    // without dark pixels separates them.
    int bands = 0;
    bool inBand = false;
    for (int y = 0; y < image.height(); ++y) {
        bool dark = false;
        for (int x = fromX; x < image.width() && !dark; ++x)
            dark = qGray(image.pixel(x, y)) < 100;
        if (dark && !inBand)
            ++bands;
        inBand = dark;
    }
    return bands;
}

TEST(CheckBoxTest, LongCaptionWrapsOntoASecondLineAndTheCaptionTakesClicks) {
    QWidget window;
    window.setFont(DesignFont());
    auto* box = new WrappingCheckBox(QStringLiteral("bei heutigem Datum anhalten"), &window);
    box->setGeometry(10, 10, 161, 35);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Starting at column 24 keeps dark pixels in the left part of the control, beside the caption,
    // from adding to or joining the bands.
    EXPECT_EQ(TextBands(box->grab().toImage(), 24), 2);
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(150, 17));
    EXPECT_TRUE(box->isChecked());
}

TEST(ScrollBarTest, RunsFromZeroToHundredAndEveryClickMovesItByOne) {
    // The bar is never shown and has no parent; its range and steps can be driven through
    // triggerAction alone. The page step is expected to be 1 like the single step: 95 goes up to
    // 96, and one page back gives 95 again.
    ArrowKeyScrollBar bar(nullptr);
    bar.setValue(95);
    EXPECT_EQ(bar.minimum(), 0);
    EXPECT_EQ(bar.maximum(), 100);
    bar.triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(bar.value(), 96);
    bar.triggerAction(QAbstractSlider::SliderPageStepSub);
    EXPECT_EQ(bar.value(), 95);
    EXPECT_EQ(bar.orientation(), Qt::Horizontal);
}

// The arrow keys move the bar one step, towards the end their direction points to;
// Home and End reach the ends, and the wheel turned down raises the value, as Qt's bar
// does.
struct ScrollBarKeyCase {
    const char* name;
    Qt::Key key;
    int position; // from 95
};

class ScrollBarKeyTest : public testing::TestWithParam<ScrollBarKeyCase> {};

TEST_P(ScrollBarKeyTest, MovesTheBarTheWayTheKeyPoints) {
    ArrowKeyScrollBar bar(nullptr);
    // From 95 the expected results stay distinct: one step gives 96 or 94, the ends are 0 and 100,
    // so a step cannot be mistaken for a jump to the end.
    bar.setValue(95);
    QTest::keyClick(&bar, GetParam().key);
    EXPECT_EQ(bar.value(), GetParam().position);
}

INSTANTIATE_TEST_SUITE_P(Keys, ScrollBarKeyTest,
                         testing::Values(ScrollBarKeyCase{"Right", Qt::Key_Right, 96},
                                         ScrollBarKeyCase{"Up", Qt::Key_Up, 96},
                                         ScrollBarKeyCase{"Left", Qt::Key_Left, 94},
                                         ScrollBarKeyCase{"Down", Qt::Key_Down, 94},
                                         ScrollBarKeyCase{"Home", Qt::Key_Home, 0},
                                         ScrollBarKeyCase{"End", Qt::Key_End, 100}),
                         [](const testing::TestParamInfo<ScrollBarKeyCase>& info) {
                             // The name becomes the suffix of the test's name, so googletest
                             // requires it to be unique within the suite and made of letters,
                             // digits or underscores.
                             return std::string(info.param.name);
                         });

TEST(ScrollBarTest, TheWheelTurnedDownRaisesTheValue) {
    ArrowKeyScrollBar bar(nullptr);
    bar.setValue(50);
    // A negative vertical angle delta means the wheel is turned towards the user;
    // DefaultDeltasPerStep is one notch.
    QWheelEvent down(QPointF(5, 5), QPointF(5, 5), QPoint(),
                     QPoint(0, -QWheelEvent::DefaultDeltasPerStep), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QApplication::sendEvent(&bar, &down);
    // Only the direction is checked, since how far one notch moves a bar also depends on the
    // application's wheel setting.
    EXPECT_GT(bar.value(), 50);
}

// The style marks no focus on a scroll bar; the bar frames itself in the highlight
// colour while it has the focus, and only then.
TEST(ScrollBarTest, IsFramedInTheHighlightColourWhileItHasTheFocus) {
    QWidget window;
    window.setGeometry(0, 0, 300, 60);
    auto* bar = new ArrowKeyScrollBar(&window);
    bar->setGeometry(16, 20, 233, 12);
    auto* other = new QPushButton(QStringLiteral("OK"), &window);
    other->setGeometry(260, 20, 30, 20);
    window.show();
    // A widget has the keyboard focus only while its window is active, so the test waits for
    // activation before it moves the focus around.
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const QRgb mark = bar->palette().color(QPalette::Highlight).rgb();
    // Pending events are dispatched first so that the repaint after a focus change has reached the
    // window. The grabbed rectangle repeats the bar's geometry, and the pixel indices match it at
    // a device pixel ratio of 1. The four corners are collected twice, which makes 2 * 233 + 2 *
    // 12 = 490 entries.
    const auto frame = [&] {
        DispatchPendingEvents();
        const QImage shown = window.screen()->grabWindow(window.winId(), 16, 20, 233, 12).toImage();
        std::vector<QRgb> edges;
        for (int x = 0; x < 233; ++x)
            edges.insert(edges.end(), {shown.pixel(x, 0), shown.pixel(x, 11)});
        for (int y = 0; y < 12; ++y)
            edges.insert(edges.end(), {shown.pixel(0, y), shown.pixel(232, y)});
        return edges;
    };
    bar->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(frame(), std::vector<QRgb>(2 * 233 + 2 * 12, mark));
    other->setFocus(Qt::TabFocusReason);
    const std::vector<QRgb> unfocused = frame();
    // Not a single edge pixel may keep the highlight colour, so a frame that is only partly
    // repainted fails as well.
    EXPECT_EQ(std::count(unfocused.begin(), unfocused.end(), mark), 0);
}

// The headless tests run on an offscreen screen configured to hold the whole window.
TEST(ScreenTest, OffscreenScreenHoldsTheMaximisedWindow) {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_GE(screen.width(), 1280);
    EXPECT_GE(screen.height(), 1024);
}

TEST(MainWindowTest, ShowsMaximisedAndRunsTheFirstActivationHandlerExactlyOnce) {
    MainWindow window;
    window.SetDesignedGeometry(QRect(115, 190, 1021, 938), QSize(1021, 717));
    int activations = 0;
    // The handler is installed before the window is shown, since showing it may already bring the
    // first activation.
    window.SetOnFirstActivation([&] { ++activations; });
    window.ShowMaximised();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    DispatchPendingEvents();
    // A second window takes the activation and the main window then gets it back. That is a
    // further activation, and the counter must still be 1 after it.
    QWidget other;
    other.show();
    other.activateWindow();
    DispatchPendingEvents();
    window.activateWindow();
    DispatchPendingEvents();
    EXPECT_EQ(activations, 1);
    EXPECT_TRUE(window.isMaximized());
    EXPECT_EQ(window.frameGeometry(), window.screen()->availableGeometry());
}

TEST(MainWindowTest, CloseQueryCanKeepTheWindowOpen) {
    MainWindow window;
    bool allow = false;
    // The handler captures the flag by reference, so one installed handler first refuses and then
    // allows. close() returns whether the window accepted being closed.
    window.SetOnCloseRequest([&] { return allow; });
    window.show();
    EXPECT_FALSE(window.close());
    allow = true;
    EXPECT_TRUE(window.close());
}

// Last, since the theme stays for the rest of the process.
TEST(ThemeTest, SetsTheColourTable) {
    // This holds only if nothing earlier in the process has applied the theme, so a test that
    // calls ApplyTheme must not run ahead of this one.
    EXPECT_FALSE(ThemeActive());

    QWidget window;
    auto* themed = new BevelledPanel(&window);
    auto* onThemed = new QLabel(QStringLiteral("Tag"), themed);

    auto* button = new QPushButton(QStringLiteral("Neu"), &window);
    button->setGeometry(0, 0, 75, 25);
    auto* disabled = new QPushButton(QStringLiteral("Weiter"), &window);
    disabled->setGeometry(0, 30, 75, 25);
    disabled->setEnabled(false);

    // The widgets exist before the theme is applied, so the checks below also show that it reaches
    // controls already built, not just later ones.
    ApplyTheme();
    EXPECT_TRUE(ThemeActive());
    window.show();
    // Pixel (5, 5) lies inside the frame and away from the centred caption, so it shows the plain
    // face.
    EXPECT_EQ(button->grab().toImage().pixel(5, 5), qRgb(0xE2, 0xE2, 0xE2));
    EXPECT_EQ(disabled->grab().toImage().pixel(5, 5), qRgb(0xC6, 0xC6, 0xC6));
    const QPalette colours = QApplication::palette();
    EXPECT_EQ(colours.color(QPalette::Window), QColor(0xD6, 0xD6, 0xD6));
    EXPECT_EQ(colours.color(QPalette::Button), QColor(0xE2, 0xE2, 0xE2));
    EXPECT_EQ(colours.color(QPalette::Base), QColor(Qt::white));
    EXPECT_EQ(colours.color(QPalette::Highlight), QColor(0x5D, 0xA6, 0xD4));
    EXPECT_EQ(colours.color(QPalette::Disabled, QPalette::ButtonText), QColor(147, 147, 147));
    EXPECT_EQ(themed->palette().color(QPalette::Window), QColor(0xD6, 0xD6, 0xD6));
    EXPECT_EQ(themed->grab().toImage().pixel(5, 5), qRgb(0xD6, 0xD6, 0xD6));
    EXPECT_EQ(onThemed->palette().color(QPalette::WindowText), QColor(Qt::black));
}

// A push button in each state as the theme draws it: the frame along the middle of its
// left and top edges (two pixels in the focus colour on the button with the focus, else
// one in grey) and the face just inside the frame.
enum class ButtonState { Normal, Hovered, Pressed, Focused, Disabled };

struct ButtonLook {
    const char* name;
    ButtonState state;
    QRgb frame;
    // This is also the offset of the first face pixel: with a width of 2, pixels 0 and 1 are frame
    // and pixel 2 is face.
    int frameWidth;
    QRgb face;
};

class ButtonLookTest : public testing::TestWithParam<ButtonLook> {};

TEST_P(ButtonLookTest, ShowsTheFrameAndFaceOfItsState) {
    const ButtonLook& look = GetParam();
    // A test filter can run these cases without ThemeTest, so each one makes sure of the theme
    // itself and applies it at most once per process.
    if (!ThemeActive())
        ApplyTheme();
    QWidget window;
    window.setGeometry(0, 0, 200, 100);
    window.setFont(DesignFont());
    auto* button = new QPushButton(QStringLiteral("Neu"), &window);
    button->setGeometry(10, 40, 75, 23);
    auto* other = new QPushButton(QStringLiteral("Ende"), &window);
    other->setGeometry(110, 40, 75, 23);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // Focus and mouse are parked away from the button, so that each case adds just its own state.
    // The point (195, 5) lies outside both buttons, which span x 10 to 84 and 110 to 184 from y 40
    // down.
    other->setFocus();
    QTest::mouseMove(&window, QPoint(195, 5));
    switch (look.state) {
    case ButtonState::Normal:
        break;
    case ButtonState::Hovered:
        QTest::mouseMove(button, button->rect().center());
        break;
    case ButtonState::Pressed:
        // setDown shows the pressed look without a mouse event, so neither focus nor hovering
        // comes with it.
        button->setDown(true);
        break;
    case ButtonState::Focused:
        button->setFocus();
        break;
    case ButtonState::Disabled:
        button->setEnabled(false);
        break;
    }
    DispatchPendingEvents();

    const QImage shown = button->grab().toImage();
    const int middleX = shown.width() / 2;
    const int middleY = shown.height() / 2;
    // The 75 by 23 button is probed at column 37 and row 11, the middles of its edges, which keeps
    // the corners out of the comparison.
    for (int i = 0; i < look.frameWidth; ++i) {
        EXPECT_EQ(shown.pixel(i, middleY), look.frame) << "left edge, pixel " << i;
        EXPECT_EQ(shown.pixel(middleX, i), look.frame) << "top edge, pixel " << i;
    }
    EXPECT_EQ(shown.pixel(look.frameWidth, middleY), look.face) << "inside the left edge";
    EXPECT_EQ(shown.pixel(middleX, look.frameWidth), look.face) << "inside the top edge";
}

INSTANTIATE_TEST_SUITE_P(
    States, ButtonLookTest,
    testing::Values(ButtonLook{"Normal", ButtonState::Normal, qRgb(0x8C, 0x8C, 0x8C), 1,
                               qRgb(0xE2, 0xE2, 0xE2)},
                    ButtonLook{"UnderTheMouse", ButtonState::Hovered, qRgb(0x8C, 0x8C, 0x8C), 1,
                               qRgb(0x91, 0xD0, 0xF1)},
                    ButtonLook{"Pressed", ButtonState::Pressed, qRgb(0x8C, 0x8C, 0x8C), 1,
                               qRgb(0x5D, 0xA6, 0xD4)},
                    ButtonLook{"WithTheFocus", ButtonState::Focused, qRgb(0x5D, 0xA6, 0xD4), 2,
                               qRgb(0xE2, 0xE2, 0xE2)},
                    ButtonLook{"Disabled", ButtonState::Disabled, qRgb(0x8C, 0x8C, 0x8C), 1,
                               qRgb(0xC6, 0xC6, 0xC6)}),
    [](const testing::TestParamInfo<ButtonLook>& info) { return std::string(info.param.name); });

// The edit field paints its white ground and black text itself: a frame read back from
// the screen shows only those two colours and the text's smoothing between them, the
// ink stands inside the field's left margin, and nothing of the panel beneath.
TEST(EditField, PaintsItsTextOnWhiteWithoutAFrame) {
    QWidget window;
    window.setGeometry(0, 0, 200, 100);
    // The ground is a dark grey, 0x41 = 65 in each channel. It would pass the grey check below,
    // but it counts as ink under the limit of 128 and would pull `left` to the field's edge, so a
    // panel showing through fails the margin check.
    window.setStyleSheet(QStringLiteral("background: #414141"));
    auto* field = new ReadOnlyField(&window);
    field->setGeometry(20, 30, 57, 22);
    field->setFont(DesignFont());
    field->SetText(QStringLiteral("2018"));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    field->clearFocus(); // the focus mark is tested below
    DispatchPendingEvents();
    const QImage shown = window.screen()
                             ->grabWindow(window.winId(), 20, 30, 57, 22)
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32);
    // The start values describe an empty range. If no ink is found, `left` stays at the image
    // width and fails the upper limit of 4 below.
    int left = shown.width();
    int right = -1;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const QRgb pixel = shown.pixel(x, y);
            // Equal channels also rule out coloured subpixel smoothing, so the text must be
            // smoothed in grey.
            ASSERT_TRUE(qRed(pixel) == qGreen(pixel) && qGreen(pixel) == qBlue(pixel))
                << "grey only, at " << x << "," << y << ": " << std::hex << pixel;
            if (qRed(pixel) < 128) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    for (int x = 0; x < shown.width(); ++x) // no frame along the edges
        ASSERT_EQ(shown.pixel(x, 0), qRgb(255, 255, 255)) << x;
    EXPECT_GE(left, 2);
    EXPECT_LE(left, 4);
    EXPECT_GT(right, left + 20) << "four bold digits";

    field->setFocus();
    DispatchPendingEvents();
    const QImage focused = window.screen()->grabWindow(window.winId(), 20, 30, 57, 22).toImage();
    EXPECT_EQ(focused.pixel(0, 0), field->palette().color(QPalette::Highlight).rgb())
        << "the focus mark";
}

// The first "19" replaces the initial text, the second is equal and emits nothing, and "20" is a
// change again, which gives 2.
TEST(EditField, SettingTheSameTextChangesNothingAndReadersSeeTheText) {
    ReadOnlyField field(nullptr);
    int changes = 0;
    QObject::connect(&field, &ReadOnlyField::textChanged, [&] { ++changes; });
    field.SetText(QStringLiteral("19"));
    field.SetText(QStringLiteral("19"));
    field.SetText(QStringLiteral("20"));
    EXPECT_EQ(changes, 2);
    // Qt keeps and owns this interface, so the test does not delete it.
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(&field);
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(reader->role(), QAccessible::EditableText);
    EXPECT_TRUE(reader->state().readOnly);
    ASSERT_NE(reader->textInterface(), nullptr);
    EXPECT_EQ(reader->textInterface()->text(0, reader->textInterface()->characterCount()),
              QStringLiteral("20"));
}

} // namespace
