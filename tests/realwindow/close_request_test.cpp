// The close button of the window's frame, as a window manager reports it: the close
// request (WM_DELETE_WINDOW). Closing stops the simulation like "Ende": the program
// ends with exit code 0 right away when idle, and within a day step while "viele
// Umläufe" runs at the fastest speed or stands paused.

#include "acceptance_test.h"
#include "close_request.h"
#include "mouse.h"
#include "window_places.h"

#include <thread>

namespace {

using namespace std::chrono_literals;

enum class RunState { Idle, ManyRevolutionsRunning, ManyRevolutionsPaused };

struct CloseCase {
    const char* name;
    RunState state;
};

class CloseRequestTest : public AcceptanceTest, public testing::WithParamInterface<CloseCase> {
  protected:
    void StartManyRevolutions() {
        SetFastestSpeed();
        ClickAt(place::ManyRevolutions.center());
        MovePointerAway();
        ASSERT_TRUE(WaitUntil([&] { return DateShown().Year() >= 2004; }, 30s))
            << "the run did not start; the date shows " << DateShown();
    }

    void Pause() {
        ClickAt(place::PauseOrContinue.center());
        MovePointerAway();
        ASSERT_TRUE(WaitUntil(
            [&] {
                const ShownDate before = DateShown();
                std::this_thread::sleep_for(300ms);
                return DateShown() == before;
            },
            60s))
            << "the date did not stand still after \"Pause\"";
    }
};

TEST_P(CloseRequestTest, EndsTheProgramWithExitCodeZero) {
    StartAndOpenSimulation();
    ASSERT_FALSE(HasFatalFailure());
    if (GetParam().state != RunState::Idle)
        StartManyRevolutions();
    if (GetParam().state == RunState::ManyRevolutionsPaused)
        Pause();
    ASSERT_FALSE(HasFatalFailure());

    ASSERT_TRUE(SendCloseRequest(Program().Pid())) << "no window of the program found";
    EXPECT_EQ(Program().WaitForExit(60s), 0);
}

INSTANTIATE_TEST_SUITE_P(
    WindowFrame, CloseRequestTest,
    testing::Values(CloseCase{"Idle", RunState::Idle},
                    CloseCase{"ManyRevolutionsRunning", RunState::ManyRevolutionsRunning},
                    CloseCase{"ManyRevolutionsPaused", RunState::ManyRevolutionsPaused}),
    [](const testing::TestParamInfo<CloseCase>& info) { return std::string(info.param.name); });

} // namespace
