/*
 * Opens the program maximised under openbox, drives it with keys and clicks, and recognises what
 * is showing from single pixels. Open stores the client area's corner in origin_, from which the
 * pixel checks and clicks are counted, so it has to run before them. A failed ASSERT leaves only
 * the method it stands in, hence the HasFatalFailure checks after nested calls.
 */
#include "maximised_window_fixture.h"

#include "keyboard.h"
#include "mouse.h"
#include "window_places.h"

using namespace std::chrono_literals;

namespace {

const QRgb PanelFace = qRgb(0xD6, 0xD6, 0xD6);

} // namespace

void MaximisedWindowFixture::Open(const std::vector<std::string>& environment) {
    LaunchProgram(environment);
    ASSERT_FALSE(HasFatalFailure());
    const auto window = WindowOnce([](const ManagedWindow& w) { return w.maximised; });
    ASSERT_TRUE(window && window->maximised) << "openbox did not maximise the window";
    origin_ = window->client.topLeft();
    ParkPointer();
    FocusWindowsOf(Program().Pid());
    ASSERT_TRUE(
        TitlePageShown(WaitForScreen([this](const QImage& s) { return TitlePageShown(s); }, 30s)))
        << "the title page did not show";
}

void MaximisedWindowFixture::OpenSimulation(const std::vector<std::string>& environment) {
    Open(environment);
    ASSERT_FALSE(HasFatalFailure());
    PressKey("Return");
    WaitForPanels();
}

// Needs two pixels: the panel grey at (13, 15), and another colour at the spot in the run panel
// where PanelsShown looks for that grey. One screen can therefore never satisfy both methods, and
// a null image satisfies neither.
bool MaximisedWindowFixture::TitlePageShown(const QImage& screen) const {
    return !screen.isNull() && screen.pixel(origin_ + QPoint(13, 15)) == PanelFace &&
           screen.pixel(origin_ + place::RunPanel + QPoint(4, 40)) != PanelFace;
}

bool MaximisedWindowFixture::PanelsShown(const QImage& screen) const {
    return !screen.isNull() && screen.pixel(origin_ + place::RunPanel + QPoint(4, 40)) == PanelFace;
}

void MaximisedWindowFixture::WaitForPanels() {
    ASSERT_TRUE(PanelsShown(WaitForScreen([this](const QImage& s) { return PanelsShown(s); }, 60s)))
        << "the simulation did not show";
}

void MaximisedWindowFixture::WaitForTitlePage() {
    ASSERT_TRUE(
        TitlePageShown(WaitForScreen([this](const QImage& s) { return TitlePageShown(s); }, 60s)))
        << "the title page did not show";
}

void MaximisedWindowFixture::ClickOn(const QRect& inWindow) {
    ClickAt(OnScreen(inWindow).center());
    ParkPointer();
}

void MaximisedWindowFixture::ParkPointer() {
    MovePointerTo({screen_.width() - 2, screen_.height() - 2});
}

void MaximisedWindowFixture::SetFastestSpeed() {
    AcceptanceTest::SetFastestSpeed(origin_);
    ParkPointer();
}
