/*
 * Spawns the program with a merged environment and follows it by polling waitpid. The wait status
 * is stored the one time the process is reaped; StillRunning, WaitForExit and the destructor all
 * rely on it to know that the process id must no longer be used.
 */
#include "running_program.h"

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <span>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace {

std::string NameOf(const std::string& entry) {
    // "LANG=de" gives "LANG"; an entry without "=" is returned whole, as find then yields npos.
    return entry.substr(0, entry.find('='));
}

bool NamedIn(const std::string& entry, std::span<const std::string> entries) {
    return std::any_of(entries.begin(), entries.end(),
                       [&](const std::string& other) { return NameOf(other) == NameOf(entry); });
}

// The inherited environment with the extra entries; of entries with the same name, the
// last one wins.
std::vector<std::string> MergedEnvironment(const std::vector<std::string>& extra) {
    std::vector<std::string> merged;
    for (char** entry = environ; *entry != nullptr; ++entry)
        if (!NamedIn(*entry, extra))
            merged.emplace_back(*entry);
    // Each entry is compared only with those after it: of "A=1", "A=2" the first is dropped and
    // the second kept.
    for (auto own = extra.begin(); own != extra.end(); ++own)
        if (!NamedIn(*own, std::span(own + 1, extra.end())))
            merged.push_back(*own);
    return merged;
}

} // namespace

RunningProgram::RunningProgram(const std::vector<std::string>& extraEnvironment,
                               const std::string& errorFile) {
    std::vector<std::string> environment = MergedEnvironment(extraEnvironment);
    std::vector<char*> environmentPointers;
    // The pointers lead into the strings of `environment`, which must stay unchanged and alive
    // until posix_spawn has returned.
    for (std::string& entry : environment)
        environmentPointers.push_back(entry.data());
    environmentPointers.push_back(nullptr);
    char* arguments[] = {const_cast<char*>(ORVANI_PROGRAM), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!errorFile.empty())
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorFile.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = -1;
    if (posix_spawn(&pid, ORVANI_PROGRAM, &actions, nullptr, arguments,
                    environmentPointers.data()) == 0)
        pid_ = pid;
    posix_spawn_file_actions_destroy(&actions);
}

RunningProgram::~RunningProgram() {
    if (!StillRunning())
        return;
    kill(pid_, SIGTERM);
    // WaitForExit also returns nothing when SIGTERM itself ended the program, so StillRunning
    // decides whether SIGKILL is needed.
    if (!WaitForExit(std::chrono::seconds(5)) && StillRunning()) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
}

bool RunningProgram::StillRunning() {
    if (!Started() || waitStatus_)
        return false;
    int status = 0;
    // With WNOHANG waitpid returns 0 at once while the child runs, and its pid when it has ended,
    // which also reaps it.
    if (waitpid(pid_, &status, WNOHANG) != pid_)
        return true;
    waitStatus_ = status;
    return false;
}

std::optional<int> RunningProgram::WaitForExit(std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (StillRunning() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // No exit code exists after a timeout, a failed start or death by a signal.
    if (!waitStatus_ || !WIFEXITED(*waitStatus_))
        return std::nullopt;
    return WEXITSTATUS(*waitStatus_);
}

std::vector<std::string> FakedDateEnvironment(const std::string& isoDateTime) {
    // The thread-safe variant: the program's Qt runs a few threads of its own. A
    // sanitized build must accept the preloaded library ahead of its runtime.
    const char* asanOptions = std::getenv("ASAN_OPTIONS");
    // The "@" lets the faked clock start at the given time and run on from there. The inherited
    // ASAN_OPTIONS are repeated here because MergedEnvironment replaces a variable of the same
    // name: "a=1" becomes "a=1:verify_asan_link_order=0".
    return {"LD_PRELOAD=" ORVANI_FAKETIME_LIBRARY, "FAKETIME=@" + isoDateTime,
            std::string("ASAN_OPTIONS=") + (asanOptions != nullptr ? asanOptions : "") +
                ":verify_asan_link_order=0"};
}
