// The speed bar offers no context menu: a right click on it changes nothing on the
// screen (Qt's menu had English entries and jumped the bar to its ends).

#include "acceptance_test.h"
#include "keyboard.h"
#include "mouse.h"
#include "window_places.h"

namespace {

using namespace std::chrono_literals;

class SpeedBarMenuTest : public AcceptanceTest {};

TEST_F(SpeedBarMenuTest, RightClickOpensNothingAndLeavesTheBarWhereItStands) {
    StartAndOpenSimulation();
    ASSERT_FALSE(HasFatalFailure());
    // The bar takes the focus on a click of any button and then shows it: it is given
    // the focus first, with the keyboard.
    FocusWindowsOf(Program().Pid());
    const auto barFocused = [this] {
        const AccessibleTree tree = Accessible();
        const AccessibleObject* focused = tree.Focused();
        return focused != nullptr && focused->path == "Orvani/Steuerung/Simulationsgeschwindigkeit";
    };
    for (int press = 0; press < 16 && !barFocused(); ++press)
        PressKey("shift+Tab");
    ASSERT_TRUE(barFocused());
    const QImage before = Screen();

    RightClickAt(place::SpeedBar.center());
    MovePointerAway(); // off the bar, which is drawn lit under the pointer
    // A menu would show within moments; waiting for one that does not come takes the
    // whole limit.
    const QImage after = WaitForScreen([&](const QImage& screen) { return screen != before; }, 3s);
    EXPECT_EQ(after, before) << "the right click changed the screen";
    EXPECT_EQ(
        Control(Accessible(), "scroll bar", "Orvani/Steuerung/Simulationsgeschwindigkeit").value,
        95.0);
}

} // namespace
