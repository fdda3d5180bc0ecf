#pragma once

// A D-Bus session bus of the test's own. The program publishes its accessible objects
// through it (the accessibility bus is found and started through the session bus), and
// the test reads them there, with no desktop session in between. While it lives,
// DBUS_SESSION_BUS_ADDRESS in this process's environment names it, so everything the
// test starts uses it.

#include <optional>
#include <string>
#include <sys/types.h>

class PrivateSessionBus {
  public:
    PrivateSessionBus();
    ~PrivateSessionBus();
    PrivateSessionBus(const PrivateSessionBus&) = delete;
    PrivateSessionBus& operator=(const PrivateSessionBus&) = delete;

    bool Running() const { return !address_.empty(); }

  private:
    pid_t pid_ = -1;
    std::string address_;
    std::optional<std::string> previousAddress_;
};
