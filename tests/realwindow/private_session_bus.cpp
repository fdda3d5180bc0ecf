/*
 * Starts a dbus-daemon, reads the address it prints through a pipe and puts it into this process's
 * environment. The destructor first restores the former value, then ends and reaps the daemon.
 */
#include "private_session_bus.h"

#include "read_line.h"

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

constexpr const char* AddressVariable = "DBUS_SESSION_BUS_ADDRESS";

} // namespace

PrivateSessionBus::PrivateSessionBus() {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    // Its notes (and those of the accessibility bus it starts) would only clutter the log.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    // With --nofork the daemon keeps the spawned process id, so the destructor's signal and wait
    // reach it.
    char* arguments[] = {const_cast<char*>("dbus-daemon"), const_cast<char*>("--session"),
                         const_cast<char*>("--nofork"), const_cast<char*>("--print-address=1"),
                         nullptr};
    const bool spawned =
        posix_spawnp(&pid_, "dbus-daemon", &actions, nullptr, arguments, environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    // Closed before reading: with this write end still open, a daemon that exits without printing
    // would leave ReadLine waiting forever.
    close(pipeEnds[1]);
    if (spawned)
        address_ = ReadLine(pipeEnds[0]);
    close(pipeEnds[0]);
    if (!spawned) {
        pid_ = -1;
        return;
    }
    // Stays empty if the variable was unset, which tells the destructor to unset it again.
    if (const char* previous = std::getenv(AddressVariable))
        previousAddress_ = previous;
    setenv(AddressVariable, address_.c_str(), 1);
}

PrivateSessionBus::~PrivateSessionBus() {
    if (pid_ <= 0)
        return;
    if (previousAddress_)
        setenv(AddressVariable, previousAddress_->c_str(), 1);
    else
        unsetenv(AddressVariable);
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
}
