// Prints how long the program takes from its start to a visible window, beside a bare
// Qt window shown maximised, started in turns on an X server of its own (Xvfb,
// 1280 × 1024); not a test.
//   startup_benchmark [rounds [program]]
// (another build of orvani given as `program` is measured in its place, to compare.)
// A window counts as visible once its first picture is on the screen: a pixel inside it
// shows the window's own colour (the program's backdrop, the bare window's face).
// Two sessions: with no window manager, where nothing maximises a window that asks for
// it, so the bare window takes the screen's available area itself, as the program does
// there (the same bare window left at Qt's default size, 640 × 480, under a quarter of
// the pixels, is measured too, as the yardstick of earlier figures); and under openbox,
// which maximises both.

#include "window_manager_state.h"
#include "x_server.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// Where a contender's first picture is looked for, and the colour it has there.
struct Probe {
    int x;
    int y;
    unsigned long colour;
};

constexpr unsigned long BackdropColour = 0x5C5C5C;
constexpr unsigned long BareWindowColour = 0xEFEFEF; // the window colour of Qt's own style

unsigned long PixelAt(Display* display, int x, int y) {
    XImage* image = XGetImage(display, DefaultRootWindow(display), x, y, 1, 1, AllPlanes, ZPixmap);
    if (image == nullptr)
        return 0;
    const unsigned long pixel = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    return pixel & 0xFFFFFF;
}

bool Shows(Display* display, const Probe& probe) {
    return PixelAt(display, probe.x, probe.y) == probe.colour;
}

struct Start {
    double wall = -1; // milliseconds from the start to the first picture; -1: none in 20 s
    double cpu = 0;   // the processor time the program used until then, in milliseconds
};

// The start of `program` up to its first picture on the screen. The processor time is
// read when the program has been ended right after that picture, so it is not thrown
// off by other work on the machine, as the wall-clock time is.
Start TimeToVisibleWindow(Display* display, const char* program, const char* option,
                          const Probe& probe) {
    char* arguments[] = {const_cast<char*>(program), const_cast<char*>(option), nullptr};
    const auto start = Clock::now();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, program, &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return {};
    double elapsed = -1;
    while (Clock::now() - start < 20s) {
        if (Shows(display, probe)) {
            elapsed = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            break;
        }
        std::this_thread::sleep_for(500us);
    }
    kill(pid, SIGKILL);
    rusage usage{};
    wait4(pid, nullptr, 0, &usage);
    const auto milliseconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
    };
    // The window gone from the screen before the next start.
    for (int i = 0; i < 2000 && Shows(display, probe); ++i)
        std::this_thread::sleep_for(1ms);
    return {elapsed, milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime)};
}

struct Figures {
    std::vector<double> times;
    double Median() const {
        std::vector<double> sorted = times;
        std::sort(sorted.begin(), sorted.end());
        const std::size_t n = sorted.size();
        return n % 2 == 1 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
    }
    double Min() const { return *std::min_element(times.begin(), times.end()); }
    double Max() const { return *std::max_element(times.begin(), times.end()); }
};

struct Contender {
    const char* name;
    const char* program;
    const char* option;
    Probe probe;
    Figures wall;
    Figures cpu;
};

// Starts the contenders in turns, `rounds` times, and prints their figures; the last is
// the program, compared with each of the others. False if a window did not appear.
bool MeasureInTurns(Display* display, std::vector<Contender>& contenders, int rounds) {
    // One start of each first, unmeasured: the files they read come into the cache.
    for (const Contender& contender : contenders)
        TimeToVisibleWindow(display, contender.program, contender.option, contender.probe);
    for (int round = 0; round < rounds; ++round) {
        std::printf("round %2d:", round + 1);
        for (Contender& contender : contenders) {
            const Start start =
                TimeToVisibleWindow(display, contender.program, contender.option, contender.probe);
            if (start.wall < 0) {
                std::fprintf(stderr, "\n%s no window within 20 s\n", contender.name);
                return false;
            }
            contender.wall.times.push_back(start.wall);
            contender.cpu.times.push_back(start.cpu);
            std::printf("  %6.1f ms (processor %6.1f ms)", start.wall, start.cpu);
        }
        std::printf("\n");
    }
    for (const Contender& contender : contenders)
        std::printf("%-38s median %6.1f ms (%.1f to %.1f), processor time median %6.1f ms\n",
                    contender.name, contender.wall.Median(), contender.wall.Min(),
                    contender.wall.Max(), contender.cpu.Median());
    const Contender& orvani = contenders.back();
    for (std::size_t i = 0; i + 1 < contenders.size(); ++i)
        std::printf("ratio of the medians, orvani to the %s %.2f (processor time %.2f)\n",
                    contenders[i].name, orvani.wall.Median() / contenders[i].wall.Median(),
                    orvani.cpu.Median() / contenders[i].cpu.Median());
    return true;
}

} // namespace

int main(int argc, char* argv[]) {
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    const char* program = argc > 2 ? argv[2] : ORVANI_PROGRAM;
    // The program's X11 window, whatever session the benchmark runs in; a German desktop.
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    unsetenv("WAYLAND_DISPLAY");
    setenv("LANGUAGE", "de", 1);
    const XServer server(QSize(1280, 1024));
    if (!server.Running()) {
        std::fprintf(stderr, "Xvfb did not start\n");
        return 1;
    }
    const std::unique_ptr<Display, decltype(&XCloseDisplay)> display(XOpenDisplay(nullptr),
                                                                     &XCloseDisplay);
    if (!display) {
        std::fprintf(stderr, "no connection to Xvfb\n");
        return 1;
    }
    // Inside both windows wherever they stand: the bare window's top-left corner without
    // a window manager; right of the program's panels, below openbox's title bar.
    constexpr Probe NearTheCorner{4, 200, 0};
    constexpr Probe RightOfThePanels{1200, 500, 0};
    const auto at = [](Probe probe, unsigned long colour) {
        probe.colour = colour;
        return probe;
    };
    std::printf("On an X server with no window manager:\n");
    std::vector<Contender> alone = {
        {"bare Qt window, taking the whole screen:",
         ORVANI_BARE_WINDOW,
         nullptr,
         at(NearTheCorner, BareWindowColour),
         {},
         {}},
        {"bare Qt window, default size:",
         ORVANI_BARE_WINDOW,
         "--ask-only",
         at(NearTheCorner, BareWindowColour),
         {},
         {}},
        {"orvani:", program, nullptr, at(NearTheCorner, BackdropColour), {}, {}},
    };
    if (!MeasureInTurns(display.get(), alone, rounds))
        return 1;
    std::printf("\nUnder openbox, which maximises both:\n");
    const BackgroundProcess windowManager("openbox");
    for (int i = 0; i < 1000 && !WindowManagerAnnounced(); ++i)
        std::this_thread::sleep_for(10ms);
    if (!WindowManagerAnnounced()) {
        std::fprintf(stderr, "openbox did not start\n");
        return 1;
    }
    std::vector<Contender> managed = {
        {"bare Qt window, maximised by openbox:",
         ORVANI_BARE_WINDOW,
         "--ask-only",
         at(RightOfThePanels, BareWindowColour),
         {},
         {}},
        {"orvani:", program, nullptr, at(RightOfThePanels, BackdropColour), {}, {}},
    };
    return MeasureInTurns(display.get(), managed, rounds) ? 0 : 1;
}
