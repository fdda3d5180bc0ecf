#pragma once

// A Wayland compositor of the test's own: weston with its pixman renderer and desktop
// shell (the panel at the top, windows maximised below it), on a runtime folder and
// socket of its own. Headless, it has an output and no input; on its X11 backend it is
// a window on the X server named by DISPLAY and takes that server's keys and pointer
// (xdotool). Started with --debug, so that weston-screenshooter may read its output and
// weston-debug its scene graph; never idle, so its output keeps being drawn.

#include <QImage>
#include <QRect>
#include <QSize>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

// One view of weston's scene graph: a surface on the screen, in a layer.
struct SceneView {
    unsigned layer = 0; // the layer's position: a higher one is drawn above
    std::string role;   // "xdg_toplevel" for a program's window
    pid_t pid = 0;      // the client's process
    std::string
        label;      // "top-level window 'Form1' of org.orvani.Orvani", "panel for output headless"
    QRect position; // where it stands on the screen
    QRect opaque;   // its opaque part; the whole view when it is fully opaque
};

// The layers of weston's desktop shell (libweston's layer positions).
namespace layer {
inline constexpr unsigned FullScreen = 0xb0000000;
inline constexpr unsigned Panel = 0x80000000;
inline constexpr unsigned Windows = 0x50000000;
} // namespace layer

class Weston {
  public:
    enum class Backend { Headless, X11 };

    Weston(Backend backend, QSize output);
    ~Weston();
    Weston(const Weston&) = delete;
    Weston& operator=(const Weston&) = delete;

    // Whether weston is installed (on PATH).
    static bool Installed();

    // Started, listening on its socket and showing its desktop (panel and background).
    bool Running() const { return ready_; }
    // weston's own log, for a failure message.
    std::string Log() const;

    // "XDG_RUNTIME_DIR=...", "WAYLAND_DISPLAY=...": the environment of its clients.
    std::vector<std::string> ClientEnvironment() const;

    // The whole output (weston-screenshooter), in Format_RGB32; null if it failed.
    QImage Screenshot() const;
    // The views on the screen (weston-debug scene-graph); empty if it failed.
    std::vector<SceneView> Scene() const;
    // The area a maximised window fills: the output below the desktop shell's panel.
    QRect WorkArea() const;
    QRect Output() const { return {QPoint(0, 0), output_}; }

  private:
    std::string ClientCommand(const std::string& command) const;

    QSize output_;
    std::string runtimeDir_;
    std::string socket_ = "orvani-test";
    pid_t pid_ = -1;
    bool ready_ = false;
};

// The views of `scene` that belong to the process `pid` and have the role `role`.
std::vector<SceneView> ViewsOf(const std::vector<SceneView>& scene, pid_t pid,
                               const std::string& role = "xdg_toplevel");

// Reads weston-debug's scene-graph text.
std::vector<SceneView> ParseScene(const std::string& text);
