/*
 * Drives the real program on an X server and judges it by what it shows. A test first gets its own
 * session bus, then starts the program, which must happen before anything reads the accessible
 * objects. Clicks go to fixed places on the screen, and results come back by two routes:
 * screenshots compared by pixel, and the tree of accessible objects. Nearly every wait is a poll
 * through WaitUntil, so slow machines cost time rather than failures. Teardown keeps a picture
 * only for a failed test.
 */
#include "acceptance_test.h"

#include "mouse.h"
#include "screenshot.h"
#include "window_places.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {

using namespace std::chrono_literals;

const QRgb TitleFace = qRgb(0xD6, 0xD6, 0xD6);
const QRgb Backdrop = qRgb(0x5C, 0x5C, 0x5C);
const QRgb PanelFace = qRgb(0xD6, 0xD6, 0xD6);

// Two samples are needed, one on the panel and one just right of it, so that a screen filled with
// either colour does not pass. The null check comes first because a null image has no pixels to
// read.
bool TitlePanelShown(const QImage& screen) {
    return !screen.isNull() && screen.pixel(13, 15) == TitleFace &&
           screen.pixel(place::TitlePanel.right() + 2, 300) == Backdrop;
}

// The run panel's face shows where the title picture stood (its text, white there).
bool PanelsShown(const QImage& screen) {
    return !screen.isNull() && screen.pixel(place::RunPanel + QPoint(4, 40)) == PanelFace;
}

// Names of parameterised tests contain slashes, which would point into directories: "A/B.C/0"
// becomes "A_B.C_0".
std::string FileNameOf(const testing::TestInfo& test) {
    std::string name = std::string(test.test_suite_name()) + "." + test.name();
    for (char& c : name)
        if (c == '/')
            c = '_';
    return name;
}

} // namespace

std::ostream& operator<<(std::ostream& stream, const ShownDate& date) {
    return stream << '"' << date.day << "\" \"" << date.month << "\" \"" << date.year << '"';
}

// The condition is tried at least once, even with a limit of zero, and once more after the last
// sleep. A slow condition is not interrupted, so the wait can outlast the limit.
bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit,
               std::chrono::milliseconds interval) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        if (condition())
            return true;
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(interval);
    }
}

QImage Crop(const QImage& screen, const QRect& area) {
    return screen.copy(area);
}

// A difference in size is reported as a failure but does not stop the count, which then covers
// only the common top left part. A result of 0 alone therefore does not prove the images equal.
int DifferingPixels(const QImage& actual, const QImage& expected) {
    EXPECT_EQ(actual.size(), expected.size());
    int differing = 0;
    for (int y = 0; y < std::min(actual.height(), expected.height()); ++y)
        for (int x = 0; x < std::min(actual.width(), expected.width()); ++x)
            differing += actual.pixel(x, y) != expected.pixel(x, y);
    return differing;
}

void AcceptanceTest::SetUp() {
    // Skipping leaves SetUp before the bus exists; TearDown still runs and copes with both
    // pointers being empty.
    if (std::getenv("DISPLAY") == nullptr)
        GTEST_SKIP() << "no X server (DISPLAY not set)";
    bus_ = std::make_unique<PrivateSessionBus>();
    ASSERT_TRUE(bus_->Running()) << "dbus-daemon did not start";
}

void AcceptanceTest::TearDown() {
    const std::string path = ScreenshotPath();
    // The picture has to be taken while the program is still up. If the test took one itself, that
    // last one is kept, as it is what the test judged.
    if (HasFailure() && !screenshotTaken_)
        TakeScreenshot(path);
    // The program goes before the bus it was started under.
    program_.reset();
    bus_.reset();
    if (HasFailure())
        std::printf("Screenshot of the failing case: %s\n", path.c_str());
    else
        std::remove(path.c_str());
}

std::string AcceptanceTest::ScreenshotPath() const {
    return std::string(ORVANI_TEST_OUTPUT_DIR) + "/" +
           FileNameOf(*testing::UnitTest::GetInstance()->current_test_info()) + ".png";
}

void AcceptanceTest::LaunchProgram(const std::vector<std::string>& extraEnvironment) {
    // A German desktop unless the test says otherwise, whatever the machine's settings;
    // on the X server, even where the tests run inside a Wayland session (WAYLAND_DISPLAY
    // would take the program to the session's compositor).
    std::vector<std::string> environment = {"QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1",
                                            "LANGUAGE=de",
                                            "LANG=de_DE.UTF-8",
                                            "LC_ALL=",
                                            "LC_MESSAGES=",
                                            "QT_QPA_PLATFORM=xcb"};
    environment.insert(environment.end(), extraEnvironment.begin(), extraEnvironment.end());
    program_ = std::make_unique<RunningProgram>(environment);
    // A failed ASSERT returns from this function only, so callers have to look at HasFatalFailure
    // before they go on.
    ASSERT_TRUE(program_->Started()) << "could not start " ORVANI_PROGRAM;
}

void AcceptanceTest::StartProgram(const std::vector<std::string>& extraEnvironment) {
    LaunchProgram(extraEnvironment);
    if (HasFatalFailure())
        return;
    MovePointerAway();
    const QImage screen =
        WaitForScreen([this](const QImage& s) { return TitlePanelShown(s); }, 30s);
    // The wait returns its last picture whether or not the panel appeared, so the condition is
    // tested again here.
    ASSERT_TRUE(TitlePanelShown(screen)) << "the title panel did not show";
}

void AcceptanceTest::StartAndOpenSimulation(const std::vector<std::string>& extraEnvironment) {
    StartProgram(extraEnvironment);
    if (HasFatalFailure())
        return;
    ClickAt(place::Simulation.center());
    MovePointerAway();
    const QImage screen = WaitForScreen(PanelsShown, 60s);
    ASSERT_TRUE(PanelsShown(screen)) << "\"Simulation\" did not uncover the panels";
}

QImage AcceptanceTest::Screen() {
    // Every call writes to the same path, so the file holds the latest screen.
    screenshotTaken_ = true;
    return TakeScreenshot(ScreenshotPath());
}

QImage AcceptanceTest::WaitForScreen(const std::function<bool(const QImage&)>& condition,
                                     std::chrono::milliseconds limit) {
    QImage screen;
    WaitUntil(
        [&] {
            // A program that has ended will not change the screen any more, so the wait stops at
            // once. The picture returned is then the previous one, or a null image if there was
            // none, and need not meet the condition.
            if (program_ && !program_->StillRunning())
                return true;
            screen = Screen();
            return condition(screen);
        },
        limit);
    return screen;
}

// Returns the whole screen, not just the sky. Like WaitForScreen, it can also return without the
// sky having come to rest.
QImage AcceptanceTest::WaitForSkyStill(const std::function<bool(const QImage& sky)>& atRest,
                                       std::chrono::milliseconds limit) {
    QImage previousSky;
    int unchanged = 0;
    return WaitForScreen(
        [&](const QImage& screen) {
            const QImage sky = Crop(screen, place::SkyView);
            // Three repeats in a row mean four equal pictures: A, A, A, A counts 0, 1, 2, 3. One
            // change starts the count again, and atRest is asked only once the sky is still.
            unchanged = sky == previousSky ? unchanged + 1 : 0;
            previousSky = sky;
            return unchanged >= 3 && atRest(sky);
        },
        limit);
}

// Without an expected path any focused object with a path will do. Otherwise the wait goes on
// until the paths agree, and on timeout the last path seen is returned, so the caller's comparison
// can show it.
std::string AcceptanceTest::FocusedPath(std::chrono::milliseconds limit,
                                        const std::string& expected) {
    std::string path;
    WaitUntil(
        [&] {
            const AccessibleTree tree = Accessible();
            const AccessibleObject* focused = tree.Focused();
            path = focused != nullptr ? focused->path : "";
            return expected.empty() ? !path.empty() : path == expected;
        },
        limit);
    return path;
}

// Two readings 300 ms apart must agree; each attempt takes both afresh. The result is empty if the
// date was still changing after 60 s.
std::optional<ShownDate> AcceptanceTest::DateStandingStill() {
    ShownDate date;
    const bool still = WaitUntil(
        [&] {
            const ShownDate before = DateShown();
            std::this_thread::sleep_for(300ms);
            date = DateShown();
            return date == before;
        },
        60s);
    return still ? std::optional(date) : std::nullopt;
}

// Needs a launched program. An empty tree is read again until it fills or the program ends; if it
// stays empty, the test is marked as failed and goes on with the empty tree.
AccessibleTree AcceptanceTest::Accessible() {
    AccessibleTree tree;
    WaitUntil(
        [&] {
            tree = AccessibleTree::Read(program_->Pid());
            return !tree.Empty() || !program_->StillRunning();
        },
        30s);
    EXPECT_FALSE(tree.Empty()) << "the program's accessible objects could not be read (are "
                                  "python3-pyatspi and at-spi2-core installed?)";
    return tree;
}

// The reference points into `tree`, which must outlive it. For a missing control it refers to a
// static blank object, so the caller can go on after the recorded failure.
const AccessibleObject& AcceptanceTest::Control(const AccessibleTree& tree, std::string_view role,
                                                std::string_view path) {
    static const AccessibleObject missing;
    const AccessibleObject* object = tree.Find(role, path);
    EXPECT_NE(object, nullptr) << "no " << role << " at " << path;
    return object != nullptr ? *object : missing;
}

ShownDate AcceptanceTest::DateShown() {
    // One tree serves all three fields, so day, month and year come from the same reading.
    const AccessibleTree tree = Accessible();
    return {Control(tree, "text", "Orvani/Datum/Tag").text,
            Control(tree, "text", "Orvani/Datum/Monat").text,
            Control(tree, "text", "Orvani/Datum/Jahr").text};
}

void AcceptanceTest::SetFastestSpeed(QPoint origin) {
    // The bar stands at 95 of 100 at start and an arrow click moves it by one; the clicks
    // beyond the end change nothing.
    for (int click = 0; click < 8; ++click)
        ClickAt(origin + place::SpeedBarRightEnd());
    MovePointerAway();
    // The value is copied out before the temporary tree is destroyed.
    const auto position = [this] {
        return Control(Accessible(), "scroll bar", "Orvani/Steuerung/Simulationsgeschwindigkeit")
            .value;
    };
    EXPECT_TRUE(WaitUntil([&] { return position() == 100.0; }, 60s))
        << "the speed bar stands at " << position().value_or(-1);
}
