// The program on a Wayland desktop: weston 10 with its desktop shell, started by the
// tests themselves (headless, or on its X11 backend inside an X server of the test's
// own for real key presses). The program goes there natively through Qt's wayland
// platform, although an X server is there too, as on a desktop with Xwayland. The
// compositor places the window: maximised below the shell's panel at every start,
// without a protocol error; F11 makes it full screen and Escape (or F11) brings the
// maximised window back, the program alive. The window's app_id, read from the
// protocol, is the desktop entry's name, and the title page looks as on X11 where the
// layout is drawn. What weston does with the window is read from its scene graph
// (weston-debug), what the program asked for from its protocol log (WAYLAND_DEBUG=1).
// Skipped when weston is not installed.

#include "acceptance_test.h"
#include "keyboard.h"
#include "mouse.h"
#include "private_session_bus.h"
#include "running_program.h"
#include "screenshot.h"
#include "wayland_protocol.h"
#include "weston.h"
#include "window_places.h"
#include "x_server.h"

#include <QPainter>
#include <X11/Xlib.h>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>

namespace {

using namespace std::chrono_literals;

const QSize ScreenSize(1280, 1024);
const QRgb Backdrop = qRgb(0x5C, 0x5C, 0x5C);
const QRgb PanelFace = qRgb(0xD6, 0xD6, 0xD6);
const QRgb OutlineBlack = qRgb(0, 0, 0);

std::string ReadFile(const std::string& path) {
    std::ifstream file(path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::string Describe(const QRect& r) {
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) +
           "x" + std::to_string(r.height());
}

// Gives the X input focus to weston's window, the only one on the test's X server.
void FocusWestonsWindow(Display* display) {
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count) == 0)
        return;
    for (unsigned int i = 0; i < count; ++i) {
        XWindowAttributes attributes{};
        if (XGetWindowAttributes(display, children[i], &attributes) != 0 &&
            attributes.map_state == IsViewable)
            XSetInputFocus(display, children[i], RevertToParent, CurrentTime);
    }
    XFree(children);
    XSync(display, False);
}

// The same pixels: a screenshot and a part of another (QImage's equality also weighs
// details of the two images that are not pixels).
bool Same(const QImage& actual, const QImage& expected) {
    return actual.size() == expected.size() && DifferingPixels(actual, expected) == 0;
}

// The title page at its place in the client area that begins at `client`.
bool TitlePageShown(const QImage& screen, QPoint client) {
    return !screen.isNull() && screen.pixel(client + QPoint(13, 15)) == PanelFace &&
           screen.pixel(client + QPoint(place::TitlePanel.right() + 2, 300)) == Backdrop;
}

// The run panel's face where the title picture stood: the simulation is shown.
bool PanelsShown(const QImage& screen, QPoint client) {
    return !screen.isNull() && screen.pixel(client + place::RunPanel + QPoint(4, 40)) == PanelFace;
}

std::string TestName() {
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(test.test_suite_name()) + "." + test.name();
    for (char& c : name)
        if (c == '/')
            c = '_';
    return name;
}

class WaylandTest : public testing::Test {
  protected:
    void SetUp() override {
        if (!Weston::Installed())
            GTEST_SKIP() << "weston is not installed (scripts/install-dependencies.sh --tests "
                            "installs it)";
        bus_ = std::make_unique<PrivateSessionBus>();
        ASSERT_TRUE(bus_->Running()) << "dbus-daemon did not start";
    }

    void TearDown() override {
        const std::string screenshot = OutputPath(".png");
        if (HasFailure() && compositor_) {
            compositor_->Screenshot().save(QString::fromStdString(screenshot));
            std::printf("Screenshot of the failing case: %s\nThe program's Wayland protocol: "
                        "%s\n",
                        screenshot.c_str(), LogPath().c_str());
        }
        program_.reset();
        compositor_.reset();
        xServer_.reset();
        bus_.reset();
        if (!HasFailure()) {
            std::remove(screenshot.c_str());
            std::remove(LogPath().c_str());
        }
    }

    // weston on the headless backend, or on its X11 backend in an X server of its own.
    void StartCompositor(Weston::Backend backend) {
        if (backend == Weston::Backend::X11) {
            xServer_ = std::make_unique<XServer>(ScreenSize);
            ASSERT_TRUE(xServer_->Running()) << "Xvfb did not start";
        }
        compositor_ = std::make_unique<Weston>(backend, ScreenSize);
        ASSERT_TRUE(compositor_->Running()) << "weston did not start:\n" << compositor_->Log();
    }

    // Starts the program on the compositor, German, with its protocol logged.
    void LaunchProgram() {
        program_.reset();
        std::vector<std::string> environment = compositor_->ClientEnvironment();
        environment.insert(environment.end(), {"WAYLAND_DEBUG=1", "QT_QPA_PLATFORM=", "LANGUAGE=de",
                                               "LANG=de_DE.UTF-8", "LC_ALL=", "LC_MESSAGES="});
        program_ = std::make_unique<RunningProgram>(environment, LogPath());
        ASSERT_TRUE(program_->Started()) << "could not start " ORVANI_PROGRAM;
    }

    RunningProgram& Program() { return *program_; }
    std::string ProtocolLog() const { return ReadFile(LogPath()); }

    // The program's window as weston shows it, once `state` holds for it (or the
    // program has ended); else as it is.
    std::optional<SceneView> WindowOnce(const std::function<bool(const SceneView&)>& state,
                                        std::chrono::milliseconds limit = 30s) {
        std::optional<SceneView> window;
        WaitUntil(
            [&] {
                const std::vector<SceneView> views = ViewsOf(compositor_->Scene(), program_->Pid());
                window = views.empty() ? std::nullopt : std::optional(views.front());
                return (window && state(*window)) || !program_->StillRunning();
            },
            limit, 100ms);
        return window;
    }

    // Maximised: among the windows, filling the area below the panel.
    bool Maximised(const SceneView& window) const {
        return window.layer == layer::Windows && window.position == compositor_->WorkArea();
    }

    bool FullScreen(const SceneView& window) const {
        return window.layer == layer::FullScreen && window.position == compositor_->Output();
    }

    // Screenshots until `condition` holds for one, or `limit` has passed, or the program
    // has ended; the last one.
    QImage ScreenOnce(const std::function<bool(const QImage&)>& condition,
                      std::chrono::milliseconds limit = 30s) {
        QImage screen;
        WaitUntil(
            [&] {
                screen = compositor_->Screenshot();
                return condition(screen) || !program_->StillRunning();
            },
            limit, 100ms);
        return screen;
    }

    // The program still runs, and no protocol error ended its connection.
    void ExpectAliveWithoutProtocolError() {
        EXPECT_TRUE(program_->StillRunning()) << "the program ended";
        const std::optional<std::string> error = wayland::ProtocolError(ProtocolLog());
        EXPECT_FALSE(error.has_value()) << *error;
    }

    std::unique_ptr<XServer> xServer_;
    std::unique_ptr<Weston> compositor_;

  private:
    std::string OutputPath(const std::string& suffix) const {
        return std::string(ORVANI_TEST_OUTPUT_DIR) + "/" + TestName() + suffix;
    }
    std::string LogPath() const { return OutputPath(".wayland.log"); }

    std::unique_ptr<PrivateSessionBus> bus_;
    std::unique_ptr<RunningProgram> program_;
};

TEST_F(WaylandTest, TwentyStartsInARowMaximisedWithoutAProtocolError) {
    StartCompositor(Weston::Backend::Headless);
    ASSERT_FALSE(HasFatalFailure());
    const QRect workArea = compositor_->WorkArea();
    ASSERT_LT(workArea.height(), ScreenSize.height()) << "weston's panel is not shown";
    for (int start = 1; start <= 20; ++start) {
        SCOPED_TRACE("start " + std::to_string(start) + " of 20");
        LaunchProgram();
        ASSERT_FALSE(HasFatalFailure());
        const auto window = WindowOnce([&](const SceneView& w) { return Maximised(w); });
        ASSERT_TRUE(window.has_value()) << "weston shows no window of the program";
        EXPECT_TRUE(Maximised(*window))
            << "the window stands at " << Describe(window->position) << " in layer 0x" << std::hex
            << window->layer << std::dec << ", not maximised in " << Describe(workArea);
        // Its start done: the title page shown in the client area.
        const QImage screen = ScreenOnce(
            [&](const QImage& s) { return TitlePageShown(s, window->opaque.topLeft()); });
        EXPECT_TRUE(TitlePageShown(screen, window->opaque.topLeft()))
            << "the title page did not show";
        const std::string log = ProtocolLog();
        EXPECT_TRUE(wayland::MadeTopLevelWindow(log)) << "the program is not on Wayland";
        // The size the window has is the one weston offered.
        EXPECT_EQ(wayland::LastConfiguredSize(log), workArea.size());
        EXPECT_EQ(wayland::LastWindowGeometry(log), workArea.size());
        ExpectAliveWithoutProtocolError();
        if (HasFailure())
            return;
    }
}

TEST_F(WaylandTest, TheWindowsAppIdIsTheDesktopEntrysName) {
    StartCompositor(Weston::Backend::Headless);
    ASSERT_FALSE(HasFatalFailure());
    LaunchProgram();
    ASSERT_FALSE(HasFatalFailure());
    const auto window = WindowOnce([&](const SceneView& w) { return Maximised(w); });
    ASSERT_TRUE(window.has_value()) << "weston shows no window of the program";

    // The name the package installs its desktop entry under, without ".desktop".
    const std::string entry = ORVANI_DESKTOP_ENTRY;
    const std::string entryName = entry.substr(0, entry.size() - std::string(".desktop").size());
    ASSERT_EQ(entry, entryName + ".desktop");
    EXPECT_EQ(wayland::AppId(ProtocolLog()), entryName);
    // weston names the window by it too.
    EXPECT_NE(window->label.find(" of " + entryName), std::string::npos) << window->label;
    ExpectAliveWithoutProtocolError();
}

TEST_F(WaylandTest, F11FillsTheScreenEscapeAndF11GoBackToTheMaximisedWindow) {
    StartCompositor(Weston::Backend::X11);
    ASSERT_FALSE(HasFatalFailure());
    LaunchProgram();
    ASSERT_FALSE(HasFatalFailure());
    const auto maximised = WindowOnce([&](const SceneView& w) { return Maximised(w); });
    ASSERT_TRUE(maximised && Maximised(*maximised)) << "the window was not maximised";
    const QPoint client = maximised->opaque.topLeft();
    ASSERT_TRUE(TitlePageShown(
        ScreenOnce([&](const QImage& s) { return TitlePageShown(s, client); }), client))
        << "the title page did not show";

    // xdotool's keys go to weston's window on the X server; weston passes them on to
    // the program's window, which it has activated. The pointer rests on the backdrop.
    const std::unique_ptr<Display, decltype(&XCloseDisplay)> display(XOpenDisplay(nullptr),
                                                                     &XCloseDisplay);
    ASSERT_TRUE(display) << "no connection to the test's X server";
    FocusWestonsWindow(display.get());
    MovePointerTo({ScreenSize.width() - 40, ScreenSize.height() - 40});
    PressKey("Return"); // "Simulation", which has the focus at start
    const QImage simulation = ScreenOnce([&](const QImage& s) { return PanelsShown(s, client); });
    ASSERT_TRUE(PanelsShown(simulation, client)) << "Return did not open the simulation";
    const QImage layout = Crop(simulation, place::UsefulArea.translated(client));

    for (const char* leave : {"Escape", "F11"}) {
        SCOPED_TRACE(std::string("leaving full screen with ") + leave);
        PressKey("F11");
        const auto full = WindowOnce([&](const SceneView& w) { return FullScreen(w); });
        ASSERT_TRUE(full.has_value());
        ASSERT_TRUE(FullScreen(*full))
            << "F11 did not make the window full screen; it stands at " << Describe(full->position)
            << " in layer 0x" << std::hex << full->layer;
        // The lesson grown to fit the screen, in its middle; the backdrop, outlined in
        // black, over the rest of the screen.
        const QPoint runPanelFace =
            place::InFullScreen(ScreenSize, place::RunPanel + QPoint(4, 40));
        const QPoint belowTheLesson(ScreenSize.width() - 60, ScreenSize.height() - 10);
        const QImage screen = ScreenOnce(
            [&](const QImage& s) {
                return s.pixel(runPanelFace) == PanelFace && s.pixel(belowTheLesson) == Backdrop;
            },
            60s);
        EXPECT_EQ(screen.pixel(runPanelFace), PanelFace);
        EXPECT_EQ(screen.pixel(0, 0), OutlineBlack);
        EXPECT_EQ(screen.pixel(ScreenSize.width() - 1, 0), OutlineBlack);
        EXPECT_EQ(screen.pixel(belowTheLesson), Backdrop);
        ExpectAliveWithoutProtocolError();
        ASSERT_FALSE(HasFailure());

        // Back at the maximised window's place, its client area where it was. (weston 10
        // keeps a window that has left full screen in its full-screen layer.)
        PressKey(leave);
        const auto atMaximisedPlace = [&](const SceneView& w) {
            return w.position == maximised->position && w.opaque == maximised->opaque;
        };
        const auto back = WindowOnce(atMaximisedPlace);
        ASSERT_TRUE(back && atMaximisedPlace(*back))
            << leave << " did not bring the maximised window back; it stands at "
            << (back ? Describe(back->position) : "nowhere") << " in layer 0x" << std::hex
            << (back ? back->layer : 0) << std::dec;
        const QImage again = ScreenOnce(
            [&](const QImage& s) {
                return Same(Crop(s, place::UsefulArea.translated(client)), layout);
            },
            60s);
        EXPECT_EQ(DifferingPixels(Crop(again, place::UsefulArea.translated(client)), layout), 0);
        const std::string log = ProtocolLog();
        EXPECT_EQ(wayland::LastConfiguredSize(log), compositor_->WorkArea().size());
        EXPECT_EQ(wayland::LastWindowGeometry(log), compositor_->WorkArea().size());
        ExpectAliveWithoutProtocolError();
        ASSERT_FALSE(HasFailure());
    }
}

// The title page drawn on a bare X server (Xvfb, the program's window filling it from
// the top-left corner) and on weston (in the maximised window's client area): the same
// pixels where the layout is drawn.
TEST_F(WaylandTest, TheTitlePageLooksAsOnX11) {
    QImage onX11;
    {
        const XServer x11(ScreenSize);
        ASSERT_TRUE(x11.Running()) << "Xvfb did not start";
        RunningProgram program({"QT_QPA_PLATFORM=xcb", "WAYLAND_DISPLAY=", "LANGUAGE=de",
                                "LANG=de_DE.UTF-8", "LC_ALL=", "LC_MESSAGES="});
        ASSERT_TRUE(program.Started());
        const std::string file =
            std::string(ORVANI_TEST_OUTPUT_DIR) + "/" + TestName() + ".x11.png";
        WaitUntil(
            [&] {
                onX11 = TakeScreenshot(file);
                return TitlePageShown(onX11, QPoint(0, 0)) || !program.StillRunning();
            },
            30s);
        std::remove(file.c_str());
        ASSERT_TRUE(TitlePageShown(onX11, QPoint(0, 0))) << "the title page did not show on X11";
    }
    // On the bare X server the window takes the keyboard focus itself, and "Simulation"
    // shows the focus mark; headless weston activates no window. The button is compared
    // by its place alone.
    const auto withoutFocusMark = [](QImage layout) {
        QPainter(&layout).fillRect(place::Simulation.adjusted(-3, -3, 3, 3), Qt::magenta);
        return layout;
    };
    const QImage expected = withoutFocusMark(Crop(onX11, place::UsefulArea));

    StartCompositor(Weston::Backend::Headless);
    ASSERT_FALSE(HasFatalFailure());
    LaunchProgram();
    ASSERT_FALSE(HasFatalFailure());
    const auto window = WindowOnce([&](const SceneView& w) { return Maximised(w); });
    ASSERT_TRUE(window && Maximised(*window)) << "the window was not maximised";
    const QRect layoutOnWayland = place::UsefulArea.translated(window->opaque.topLeft());
    ASSERT_TRUE(window->opaque.contains(layoutOnWayland))
        << "the client area " << Describe(window->opaque) << " cannot hold the layout";
    const QImage screen = ScreenOnce(
        [&](const QImage& s) { return Same(withoutFocusMark(Crop(s, layoutOnWayland)), expected); },
        60s);
    EXPECT_EQ(DifferingPixels(withoutFocusMark(Crop(screen, layoutOnWayland)), expected), 0)
        << "the client area begins at " << window->opaque.x() << "," << window->opaque.y();
    ExpectAliveWithoutProtocolError();
}

} // namespace
