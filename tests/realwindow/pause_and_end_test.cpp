// "Pause", "Weiter" and "Ende" of the run panel, clicked during a revolution at the
// speed the program starts with (the orbit drawn with its coordinate system, the
// velocity curve shown). While paused the date, the sky view and the chart stand still
// and "Weiter" stands where "Pause" was; after "Weiter" the date goes on; "Ende" in the
// middle of the revolution ends the program with exit code 0.
//
// With ORVANI_SCREENSHOT_FOR_README=path set, the paused window is saved there as well:
// the screenshot of the running simulation in the README.

#include "acceptance_test.h"
#include "mouse.h"
#include "window_places.h"

#include <cstdlib>
#include <thread>

namespace {

using namespace std::chrono_literals;

// Far enough into the orbit for the star to stand well away from the black hole and the
// curve to cross half the chart.
const int PauseInYear = 2010;

void SaveForReadme(const QImage& screen) {
    const char* path = std::getenv("ORVANI_SCREENSHOT_FOR_README");
    if (path != nullptr) {
        EXPECT_TRUE(Crop(screen, place::UsefulArea).save(QString::fromUtf8(path))) << path;
    }
}

class PauseAndEndTest : public AcceptanceTest {
  protected:
    bool Showing(const AccessibleTree& tree, std::string_view path) {
        return Control(tree, "push button", path).showing;
    }
};

TEST_F(PauseAndEndTest, PauseHoldsTheRunResumeLetsItGoOnEndEndsTheProgram) {
    StartAndOpenSimulation();
    ASSERT_FALSE(HasFatalFailure());
    ClickAt(place::OrbitWithCoordinates.center());
    ClickAt(place::VelocityCurve.center());
    ClickAt(place::OneRevolution.center());
    MovePointerAway();
    ASSERT_TRUE(WaitUntil([&] { return DateShown().Year() >= PauseInYear; }, 90s))
        << "the run did not reach " << PauseInYear << "; the date shows " << DateShown();

    ClickAt(place::PauseOrContinue.center());
    MovePointerAway();
    ShownDate paused;
    ASSERT_TRUE(WaitUntil(
        [&] {
            const ShownDate before = DateShown();
            std::this_thread::sleep_for(300ms);
            paused = DateShown();
            return paused == before;
        },
        60s))
        << "the date did not stand still after \"Pause\"";
    const QImage first = Screen();
    std::this_thread::sleep_for(1s);
    const QImage second = Screen();
    EXPECT_EQ(DateShown(), paused);
    EXPECT_EQ(Crop(second, place::SkyView), Crop(first, place::SkyView));
    EXPECT_EQ(Crop(second, place::ChartView), Crop(first, place::ChartView));
    const AccessibleTree whilePaused = Accessible();
    EXPECT_TRUE(Showing(whilePaused, "Orvani/Steuerung/Weiter"));
    EXPECT_FALSE(Showing(whilePaused, "Orvani/Steuerung/Pause"));
    SaveForReadme(second);

    ClickAt(place::PauseOrContinue.center());
    MovePointerAway();
    EXPECT_TRUE(WaitUntil([&] { return DateShown() != paused; }, 60s))
        << "the date stood still after \"Weiter\" at " << paused;
    const AccessibleTree goingOn = Accessible();
    EXPECT_TRUE(Showing(goingOn, "Orvani/Steuerung/Pause"));
    EXPECT_FALSE(Showing(goingOn, "Orvani/Steuerung/Weiter"));
    EXPECT_LT(DateShown().Year(), 2018) << "the revolution ended before \"Ende\"";

    ClickAt(place::End.center());
    EXPECT_EQ(Program().WaitForExit(60s), 0);
}

} // namespace
