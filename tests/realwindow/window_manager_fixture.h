#pragma once

// The fixture of the tests that need a window manager: an X server of the test's own
// (1280 × 1024 unless a test asks for another screen) with openbox running on it, and
// the program's window as openbox manages it.

#include "acceptance_test.h"
#include "window_manager_state.h"
#include "x_server.h"

#include <functional>
#include <memory>
#include <optional>

class WindowManagerFixture : public AcceptanceTest {
  protected:
    WindowManagerFixture() : WindowManagerFixture(ScreenSize) {}
    explicit WindowManagerFixture(QSize screen) : server_(screen) {}

    void SetUp() override;
    void TearDown() override;

    // The program's window once `state` holds for it; else as it is.
    std::optional<ManagedWindow> WindowOnce(const std::function<bool(const ManagedWindow&)>& state);

    static inline const QSize ScreenSize{1280, 1024};

  private:
    XServer server_;
    std::unique_ptr<BackgroundProcess> windowManager_;
};
