// The stop at today's date, with the program believing it is 14 March 2025: with "bei
// heutigem Datum anhalten" ticked, "viele Umläufe" at the fastest speed halts with that
// date in the date fields and the date panel's "Weiter" enabled, "Pause" still shown.
// The run stands still until that "Weiter" is clicked; then it goes on, and the check
// box and the button are gone.

#include "acceptance_test.h"
#include "mouse.h"
#include "window_places.h"

#include <thread>

namespace {

using namespace std::chrono_literals;

const ShownDate Today{"14", "3", "2025"};
constexpr std::string_view CheckBoxPath = "Orvani/Datum/bei heutigem Datum anhalten";
constexpr std::string_view DateContinuePath = "Orvani/Datum/Weiter";

class DateStopTest : public AcceptanceTest {};

TEST_F(DateStopTest, ManyRevolutionsHaltOnTodaysDateUntilTheDatePanelsResume) {
    StartAndOpenSimulation(FakedDateEnvironment("2025-03-14 12:00:00"));
    ASSERT_FALSE(HasFatalFailure());
    ClickAt(place::StopAtToday.center());
    EXPECT_TRUE(
        WaitUntil([&] { return Control(Accessible(), "check box", CheckBoxPath).checked; }, 60s))
        << "the click did not tick the check box";
    SetFastestSpeed();
    ClickAt(place::ManyRevolutions.center());
    MovePointerAway();

    ASSERT_TRUE(WaitUntil(
        [&] { return Control(Accessible(), "push button", DateContinuePath).enabled; }, 90s))
        << "the run did not halt; the date shows " << DateShown();
    EXPECT_EQ(DateShown(), Today);
    const AccessibleTree halted = Accessible();
    EXPECT_TRUE(Control(halted, "push button", DateContinuePath).showing);
    EXPECT_TRUE(Control(halted, "push button", "Orvani/Steuerung/Pause").showing);
    EXPECT_FALSE(Control(halted, "push button", "Orvani/Steuerung/Weiter").showing);
    const QImage first = Screen();
    std::this_thread::sleep_for(1s);
    const QImage second = Screen();
    EXPECT_EQ(Crop(second, place::SkyView), Crop(first, place::SkyView));
    EXPECT_EQ(DateShown(), Today);

    ClickAt(place::DateContinue.center());
    MovePointerAway();
    EXPECT_TRUE(WaitUntil([&] { return DateShown() != Today; }, 60s))
        << "the run did not go on after the date panel's \"Weiter\"";
    const AccessibleTree goingOn = Accessible();
    EXPECT_FALSE(Control(goingOn, "check box", CheckBoxPath).showing);
    EXPECT_FALSE(Control(goingOn, "push button", DateContinuePath).showing);

    ClickAt(place::End.center());
    EXPECT_EQ(Program().WaitForExit(60s), 0);
}

} // namespace
