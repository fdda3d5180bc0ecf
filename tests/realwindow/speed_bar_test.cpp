// The speed bar on the screen, with the keyboard focus on it: the arrow keys move it
// the way they point (Right faster, Left slower), and it offers no context menu: a
// right click on it changes nothing on the screen (Qt's menu had English entries and
// jumped the bar to its ends).

#include "acceptance_test.h"
#include "keyboard.h"
#include "mouse.h"
#include "window_places.h"

namespace {

using namespace std::chrono_literals;

const char* const SpeedBarPath = "Orvani/Steuerung/Simulationsgeschwindigkeit";

class SpeedBarTest : public AcceptanceTest {
  protected:
    // The simulation shown and the bar given the focus with the keyboard: the bar takes
    // the focus on a click of any button and then shows it.
    void FocusTheBar() {
        StartAndOpenSimulation();
        ASSERT_FALSE(HasFatalFailure());
        FocusWindowsOf(Program().Pid());
        const auto barFocused = [this] {
            const AccessibleTree tree = Accessible();
            const AccessibleObject* focused = tree.Focused();
            return focused != nullptr && focused->path == SpeedBarPath;
        };
        for (int press = 0; press < 40 && !barFocused(); ++press)
            PressKey("shift+Tab");
        ASSERT_TRUE(barFocused());
    }

    std::optional<double> Position() {
        return Control(Accessible(), "scroll bar", SpeedBarPath).value;
    }
};

struct ArrowKeyCase {
    const char* name;
    const char* key;
    double position; // from the start's 95
};

class SpeedBarKeyTest : public SpeedBarTest, public testing::WithParamInterface<ArrowKeyCase> {};

TEST_P(SpeedBarKeyTest, MovesTheBarTheWayTheKeyPoints) {
    FocusTheBar();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(Position(), 95.0);
    PressKey(GetParam().key);
    EXPECT_TRUE(WaitUntil([&] { return Position() == GetParam().position; }, 60s))
        << "the speed bar stands at " << Position().value_or(-1);
}

INSTANTIATE_TEST_SUITE_P(Keys, SpeedBarKeyTest,
                         testing::Values(ArrowKeyCase{"RightIsFaster", "Right", 96.0},
                                         ArrowKeyCase{"LeftIsSlower", "Left", 94.0}),
                         [](const testing::TestParamInfo<ArrowKeyCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(SpeedBarTest, RightClickOpensNothingAndLeavesTheBarWhereItStands) {
    FocusTheBar();
    ASSERT_FALSE(HasFatalFailure());
    const QImage before = Screen();

    RightClickAt(place::SpeedBar.center());
    MovePointerAway(); // off the bar, which is drawn lit under the pointer
    // A menu would show within moments; waiting for one that does not come takes the
    // whole limit.
    const QImage after = WaitForScreen([&](const QImage& screen) { return screen != before; }, 3s);
    EXPECT_EQ(after, before) << "the right click changed the screen";
    EXPECT_EQ(Position(), 95.0);
}

} // namespace
