#pragma once

// The fixture of the tests that drive the built program on a real X server: a program
// instance per test, with its accessible objects on a private session bus, real clicks,
// and screenshots. Skipped when DISPLAY is not set. A failing case keeps its last
// screenshot beside the test log and prints the path.

#include "accessible_tree.h"
#include "private_session_bus.h"
#include "running_program.h"

#include <QImage>
#include <QRect>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

// The simulated date as the three date fields show it.
struct ShownDate {
    std::string day;
    std::string month;
    std::string year;
    bool operator==(const ShownDate&) const = default;
    int Year() const { return year.empty() ? 0 : std::stoi(year); }
};
std::ostream& operator<<(std::ostream& stream, const ShownDate& date);

// Calls `condition` every `interval` until it holds or `limit` has passed.
bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit,
               std::chrono::milliseconds interval = std::chrono::milliseconds(250));

// The pixels of `area` of the screen.
QImage Crop(const QImage& screen, const QRect& area);

// Pixels that differ between two pictures of one size, compared pixel by pixel: a
// screenshot and a picture drawn here differ in details that QImage's equality weighs.
int DifferingPixels(const QImage& actual, const QImage& expected);

class AcceptanceTest : public testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the program with accessibility on.
    void LaunchProgram(const std::vector<std::string>& extraEnvironment = {});
    // Starts the program with accessibility on and waits until its title panel shows.
    void StartProgram(const std::vector<std::string>& extraEnvironment = {});
    // Starts the program and clicks "Simulation"; returns once the panels show.
    void StartAndOpenSimulation(const std::vector<std::string>& extraEnvironment = {});
    RunningProgram& Program() { return *program_; }
    // Ends the program (SIGTERM) if it still runs.
    void EndProgram() { program_.reset(); }

    // A screenshot of the whole screen; the last one is what a failure leaves behind.
    QImage Screen();
    // Screenshots until `condition` holds for one or `limit` has passed; the last one.
    QImage WaitForScreen(const std::function<bool(const QImage&)>& condition,
                         std::chrono::milliseconds limit);
    // Screenshots until the sky view has stood still over three of them and `atRest`
    // holds for it, or `limit` has passed; the last one.
    QImage WaitForSkyStill(const std::function<bool(const QImage& sky)>& atRest,
                           std::chrono::milliseconds limit);

    // The program's accessible objects, once it has registered them.
    AccessibleTree Accessible();
    // The path of the control with the keyboard focus, once the program reports one
    // (`expected`, if given) within `limit`; else the last one reported.
    std::string FocusedPath(std::chrono::milliseconds limit, const std::string& expected = {});
    // The date once it has stood still over 300 ms; empty if it never did.
    std::optional<ShownDate> DateStandingStill();
    ShownDate DateShown();
    const AccessibleObject& Control(const AccessibleTree& tree, std::string_view role,
                                    std::string_view path);

    // Clicks the speed bar's right arrow until it stands at its fastest end; `origin` is
    // where the window's client area starts on the screen.
    void SetFastestSpeed(QPoint origin = {});

  private:
    std::string ScreenshotPath() const;

    std::unique_ptr<PrivateSessionBus> bus_;
    std::unique_ptr<RunningProgram> program_;
    bool screenshotTaken_ = false;
};
