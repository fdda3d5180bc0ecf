// The keys help on a real X server through real key presses (xdotool): Shift+F1 and "?"
// (Shift and the slash key on this keyboard) show the table of keys over the
// simulation and over the title page on a dimmed window; Escape gives back the screen
// as it was.

#include "acceptance_test.h"
#include "keyboard.h"
#include "mouse.h"

#include <QPainter>

namespace {

using namespace std::chrono_literals;

// A pixel of the backdrop, beside every panel.
const QPoint BackdropPixel(1100, 20);

struct HelpKeyCase {
    const char* name;
    const char* key;
    bool onTheTitlePage;
};

class KeysHelpOnScreenTest : public AcceptanceTest,
                             public testing::WithParamInterface<HelpKeyCase> {
  protected:
    // `colour` under the help's veil, as the program paints it.
    static QRgb Veiled(QRgb colour) {
        QImage pixel(1, 1, QImage::Format_RGB32);
        pixel.fill(colour);
        QPainter(&pixel).fillRect(pixel.rect(), QColor(0, 0, 0, 160));
        return pixel.pixel(0, 0);
    }
};

TEST_P(KeysHelpOnScreenTest, ShowsOverTheWindowUntilEscape) {
    const HelpKeyCase& c = GetParam();
    if (c.onTheTitlePage)
        StartProgram();
    else
        StartAndOpenSimulation();
    ASSERT_FALSE(HasFatalFailure());
    FocusWindowsOf(Program().Pid());
    const QImage before = Screen();
    const QRgb veiled = Veiled(before.pixel(BackdropPixel));

    PressKey(c.key);
    const QImage shown = WaitForScreen(
        [&](const QImage& screen) { return screen.pixel(BackdropPixel) == veiled; }, 60s);
    EXPECT_EQ(shown.pixel(BackdropPixel), veiled) << "the keys help did not show";

    PressKey("Escape");
    const QImage after = WaitForScreen([&](const QImage& screen) { return screen == before; }, 60s);
    EXPECT_EQ(DifferingPixels(after, before), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, KeysHelpOnScreenTest,
    testing::Values(HelpKeyCase{"ShiftF1OnTheSimulation", "shift+F1", false},
                    HelpKeyCase{"QuestionMarkOnTheSimulation", "question", false},
                    HelpKeyCase{"QuestionMarkOnTheTitlePage", "question", true}),
    [](const testing::TestParamInfo<HelpKeyCase>& info) { return std::string(info.param.name); });

} // namespace
