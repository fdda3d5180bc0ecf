#pragma once

// An X server of the test's own (Xvfb), for cases that need a screen unlike the shared
// one: another size, a desktop's scale in the X resources, a window manager. While it
// lives, DISPLAY in this process's environment names it, so the program, xdotool and
// the screenshots use it.

#include <QSize>
#include <optional>
#include <string>
#include <sys/types.h>

class XServer {
  public:
    // `dpi` goes into the server's resources as Xft.dpi, as a desktop scaled to dpi/96
    // puts it there; the server keeps its resources when xrdb disconnects (-noreset).
    explicit XServer(QSize screen, std::optional<int> dpi = std::nullopt);
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    bool Running() const { return !display_.empty(); }

  private:
    pid_t pid_ = -1;
    std::string display_;
    std::optional<std::string> previousDisplay_;
};

// A process started with its arguments (looked up on PATH), ended with SIGTERM when let
// go: a window manager on the test's X server.
class BackgroundProcess {
  public:
    explicit BackgroundProcess(const std::string& program);
    ~BackgroundProcess();
    BackgroundProcess(const BackgroundProcess&) = delete;
    BackgroundProcess& operator=(const BackgroundProcess&) = delete;

    bool Started() const { return pid_ > 0; }
    pid_t Pid() const { return pid_; }

  private:
    pid_t pid_ = -1;
};
