/*
 * Starts Xvfb with a pipe on which it reports the display number it has chosen, and makes that
 * number the process's DISPLAY, so that programs started afterwards open their windows there.
 * Optional resources are merged once DISPLAY is set. A second class starts a plain program by
 * name; both end their child through one shared helper.
 */
#include "x_server.h"

#include "read_line.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

bool MergeResource(const std::string& resource) {
    // The pointer's pclose flushes the line and waits for xrdb to exit, so the merge has ended
    // when the function returns.
    const std::unique_ptr<FILE, decltype(&pclose)> xrdb(popen("xrdb -nocpp -merge", "w"), &pclose);
    if (!xrdb)
        return false;
    std::fputs((resource + "\n").c_str(), xrdb.get());
    return true;
}

void Stop(pid_t pid) {
    kill(pid, SIGTERM);
    // Reaps the child and blocks until it has gone, so no zombie stays behind.
    waitpid(pid, nullptr, 0);
}

} // namespace

XServer::XServer(QSize screen, std::optional<int> dpi) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::string size =
        std::to_string(screen.width()) + "x" + std::to_string(screen.height()) + "x24";
    std::string displayFd = std::to_string(pipeEnds[1]);
    char* arguments[] = {const_cast<char*>("Xvfb"),
                         const_cast<char*>("-displayfd"),
                         displayFd.data(),
                         const_cast<char*>("-screen"),
                         const_cast<char*>("0"),
                         size.data(),
                         const_cast<char*>("-noreset"),
                         const_cast<char*>("-nolisten"),
                         const_cast<char*>("tcp"),
                         nullptr};
    const bool spawned = posix_spawnp(&pid_, "Xvfb", &actions, nullptr, arguments, environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    // The parent's copy of the write end must go before the read: while it is open, a server that
    // dies without a word would never bring end of file.
    close(pipeEnds[1]);
    const std::string number = spawned ? ReadLine(pipeEnds[0]) : "";
    close(pipeEnds[0]);
    if (!spawned) {
        // A failed spawn leaves the id unspecified; -1 keeps the destructor from signalling a
        // stranger.
        pid_ = -1;
        return;
    }
    if (number.empty())
        return;
    display_ = ":" + number;
    if (const char* previous = std::getenv("DISPLAY"))
        previousDisplay_ = previous;
    setenv("DISPLAY", display_.c_str(), 1);
    // xrdb finds the server through DISPLAY, hence the order. Clearing the name makes Running()
    // false, while pid_ stays for the destructor to stop the server.
    if (dpi && !MergeResource("Xft.dpi: " + std::to_string(*dpi)))
        display_.clear();
}

XServer::~XServer() {
    if (previousDisplay_)
        setenv("DISPLAY", previousDisplay_->c_str(), 1);
    else
        unsetenv("DISPLAY");
    if (pid_ > 0)
        Stop(pid_);
}

BackgroundProcess::BackgroundProcess(const std::string& program) {
    char* arguments[] = {const_cast<char*>(program.c_str()), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    if (posix_spawnp(&pid_, program.c_str(), &actions, nullptr, arguments, environ) != 0)
        pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
}

BackgroundProcess::~BackgroundProcess() {
    if (pid_ > 0)
        Stop(pid_);
}
