#pragma once

// The built program as a child process on the X server named by DISPLAY, with the
// test's environment plus a few variables of its own. Ended with SIGTERM when the test
// lets go of it while it still runs.

#include <chrono>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

class RunningProgram {
  public:
    // `extraEnvironment` holds "NAME=value" entries, which win over the inherited ones.
    // With `errorFile`, what the program writes to its standard error goes there.
    explicit RunningProgram(const std::vector<std::string>& extraEnvironment = {},
                            const std::string& errorFile = {});
    ~RunningProgram();
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

    bool Started() const { return pid_ > 0; }
    pid_t Pid() const { return pid_; }
    bool StillRunning();

    // Waits up to `limit` for the program to end; its exit code if it ended by itself
    // (exit or return from main), nothing if it still runs or was killed by a signal.
    std::optional<int> WaitForExit(std::chrono::milliseconds limit);

  private:
    pid_t pid_ = -1;
    std::optional<int> waitStatus_;
};

// The environment for a program that believes today is `isoDateTime` ("2025-03-14
// 12:00:00"), its clock running on from there (libfaketime, preloaded).
std::vector<std::string> FakedDateEnvironment(const std::string& isoDateTime);
