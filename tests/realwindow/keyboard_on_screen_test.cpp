// The keyboard as a desktop user expects it, through real key presses: Return and the
// keypad's Enter press the focused button; each radio group is one tab stop, its checked
// button. (The arrow keys within a group are tested on the controls themselves, in
// tests/platform/keyboard_test.cpp.)

#include "acceptance_test.h"
#include "keyboard.h"
#include "mouse.h"
#include "window_places.h"

#include <set>

namespace {

using namespace std::chrono_literals;

const QRgb PanelFace = qRgb(0xD6, 0xD6, 0xD6);

bool PanelsShown(const QImage& screen) {
    return !screen.isNull() && screen.pixel(place::RunPanel + QPoint(4, 40)) == PanelFace;
}

class KeyboardTest : public AcceptanceTest {
  protected:
    void SetUp() override {
        AcceptanceTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        StartProgram();
        ASSERT_FALSE(HasFatalFailure());
        FocusWindowsOf(Program().Pid());
    }
};

class EnterKeyTest : public KeyboardTest, public testing::WithParamInterface<const char*> {};

TEST_P(EnterKeyTest, PressesTheFocusedButton) {
    ASSERT_EQ(FocusedPath(60s), "Orvani/Titel/Simulation");
    PressKey(GetParam());
    EXPECT_TRUE(PanelsShown(WaitForScreen(PanelsShown, 60s)))
        << GetParam() << " on \"Simulation\" did not uncover the panels";
}

INSTANTIATE_TEST_SUITE_P(ReturnAndKeypad, EnterKeyTest, testing::Values("Return", "KP_Enter"));

// A whole round of Tab from "Simulation" visits the checked button of each group and no
// other radio button.
TEST_F(KeyboardTest, TabVisitsTheCheckedButtonOfEachRadioGroupOnly) {
    PressKey("Return");
    ASSERT_TRUE(PanelsShown(WaitForScreen(PanelsShown, 60s)));

    const std::string first = FocusedPath(60s);
    std::set<std::string> radioButtonsVisited;
    for (int press = 0; press < 50; ++press) {
        PressKey("Tab");
        const AccessibleTree tree = Accessible();
        const AccessibleObject* focused = tree.Focused();
        ASSERT_NE(focused, nullptr) << "no focus after Tab " << press + 1;
        if (focused->role == "radio button") {
            radioButtonsVisited.insert(focused->path);
            EXPECT_TRUE(focused->checked) << "Tab landed on the unchecked " << focused->path;
        }
        if (focused->path == first)
            break;
    }
    EXPECT_EQ(radioButtonsVisited, (std::set<std::string>{
                                       "Orvani/Steuerung/keine RV-Kurve",
                                       "Orvani/Bahnkurve/unsichtbar",
                                       "Orvani/Schwarzschild-Präzession/aus",
                                       "Orvani/Deutsch",
                                   }));
}

} // namespace
