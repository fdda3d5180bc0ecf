// Prints how long the program takes from its start to a visible window on an X server
// of its own (Xvfb, 1280 × 1024, no window manager), beside a bare Qt window shown
// maximised, started in turns; not a test.
//   startup_benchmark [rounds [program]]
// (another build of orvani given as `program` is measured in its place, to compare.)
// A window counts as visible once its first picture is on the screen: the pixel at
// (4, 200), black on the empty screen, shows the window's backdrop (both windows stand
// at the screen's top-left corner).
// With no window manager, the bare window takes the screen's available area itself, as
// a maximised window has it; the same bare window left at Qt's default size (640 × 480),
// which draws under a quarter of the pixels, is measured too, as the yardstick of
// earlier figures.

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

constexpr int ProbeX = 4;
constexpr int ProbeY = 200;

unsigned long PixelAt(Display* display, int x, int y) {
    XImage* image = XGetImage(display, DefaultRootWindow(display), x, y, 1, 1, AllPlanes, ZPixmap);
    if (image == nullptr)
        return 0;
    const unsigned long pixel = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    return pixel & 0xFFFFFF;
}

struct Start {
    double wall = -1; // milliseconds from the start to the first picture; -1: none in 20 s
    double cpu = 0;   // the processor time the program used until then, in milliseconds
};

// The start of `program` up to its first picture on the screen. The processor time is
// read when the program has been ended right after that picture, so it is not thrown
// off by other work on the machine, as the wall-clock time is.
Start TimeToVisibleWindow(Display* display, const char* program, const char* option = nullptr) {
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
        if (PixelAt(display, ProbeX, ProbeY) != 0) {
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
    // The screen black again before the next start.
    for (int i = 0; i < 2000 && PixelAt(display, ProbeX, ProbeY) != 0; ++i)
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
    struct Contender {
        const char* name;
        const char* program;
        const char* option;
        Figures wall;
        Figures cpu;
    };
    std::vector<Contender> contenders = {
        {"bare Qt window, shown maximised:", ORVANI_BARE_WINDOW, nullptr, {}, {}},
        {"bare Qt window, default size:", ORVANI_BARE_WINDOW, "--default-size", {}, {}},
        {"orvani:", program, nullptr, {}, {}},
    };
    // One start of each first, unmeasured: the files they read come into the cache.
    for (const Contender& contender : contenders)
        TimeToVisibleWindow(display.get(), contender.program, contender.option);
    for (int round = 0; round < rounds; ++round) {
        std::printf("round %2d:", round + 1);
        for (Contender& contender : contenders) {
            const Start start =
                TimeToVisibleWindow(display.get(), contender.program, contender.option);
            if (start.wall < 0) {
                std::fprintf(stderr, "\nno window within 20 s\n");
                return 1;
            }
            contender.wall.times.push_back(start.wall);
            contender.cpu.times.push_back(start.cpu);
            std::printf("  %6.1f ms (processor %6.1f ms)", start.wall, start.cpu);
        }
        std::printf("  [maximised, default size, orvani]\n");
    }
    for (const Contender& contender : contenders)
        std::printf("%-34s median %6.1f ms (%.1f to %.1f), processor time median %6.1f ms\n",
                    contender.name, contender.wall.Median(), contender.wall.Min(),
                    contender.wall.Max(), contender.cpu.Median());
    const Contender& orvani = contenders.back();
    for (std::size_t i = 0; i + 1 < contenders.size(); ++i)
        std::printf("ratio of the medians, orvani to the %s %.2f (processor time %.2f)\n",
                    contenders[i].name, orvani.wall.Median() / contenders[i].wall.Median(),
                    orvani.cpu.Median() / contenders[i].cpu.Median());
    return 0;
}
