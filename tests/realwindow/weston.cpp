/*
 * Runs a private weston for a test and asks it what is on its screen. The constructor makes a
 * temporary folder, spawns the compositor on it and polls until the desktop shows, recording that
 * in ready_. Screenshot and Scene each run a weston client program through a shell, let it write a
 * file in that folder and read the file back. Scene's text goes through ParseScene, and both the
 * constructor's polling and WorkArea build on the resulting views. The destructor stops the
 * compositor before it deletes the folder.
 */
#include "weston.h"

#include <QRegularExpression>
#include <QString>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace {

using namespace std::chrono_literals;

// Wraps text for the shell without escaping it, so the text must hold no apostrophe; the runtime
// folder and socket name passed here hold none.
std::string Quoted(const std::string& text) {
    return "'" + text + "'";
}

// A file that cannot be opened reads as empty text, which ParseScene turns into no views.
std::string ReadFile(const std::string& path) {
    std::ifstream file(path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// QRect's two-point form includes both corners, hence the minus one: (0, 0) -> (1024, 32) ends at
// (1023, 31) and is 1024 wide and 32 high.
QRect Between(int left, int top, int right, int bottom) {
    // weston writes the corner after the last pixel.
    return {QPoint(left, top), QPoint(right - 1, bottom - 1)};
}

// Empty entries of PATH are skipped, and an unset PATH finds nothing.
bool FoundOnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::istringstream folders(path != nullptr ? path : "");
    for (std::string folder; std::getline(folders, folder, ':');)
        if (!folder.empty() && access((folder + "/" + program).c_str(), X_OK) == 0)
            return true;
    return false;
}

} // namespace

// Goes through the text line by line with two pieces of memory: the layer last announced, which
// the views after it inherit, and the last view added, which position and opacity lines fill in.
// "Layer 3 (pos 0x50000000):" thus puts the views below it in layer::Windows.
std::vector<SceneView> ParseScene(const std::string& text) {
    static const QRegularExpression layerLine(R"(^Layer \d+ \(pos 0x([0-9a-fA-F]+)\):)");
    // The label is matched greedily up to the last ", 0x...):" of the line, so a window title with
    // commas in it stays whole.
    static const QRegularExpression viewLine(
        R"(^\s*View \d+ \(role ([^,]*), PID (\d+), surface ID \d+, (.*), 0x[0-9a-fA-F]+\):)");
    static const QRegularExpression positionLine(
        R"(position: \((-?\d+), (-?\d+)\) -> \((-?\d+), (-?\d+)\))");
    static const QRegularExpression opaqueLine(
        R"(\[opaque: \((-?\d+), (-?\d+)\) -> \((-?\d+), (-?\d+)\)\])");
    const auto corners = [](const QRegularExpressionMatch& match) {
        return Between(match.captured(1).toInt(), match.captured(2).toInt(),
                       match.captured(3).toInt(), match.captured(4).toInt());
    };
    std::vector<SceneView> views;
    unsigned currentLayer = 0;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        const QString row = QString::fromStdString(line);
        if (const auto match = layerLine.match(row); match.hasMatch()) {
            currentLayer = match.captured(1).toUInt(nullptr, 16);
        } else if (const auto view = viewLine.match(row); view.hasMatch()) {
            SceneView found;
            found.layer = currentLayer;
            found.role = view.captured(1).toStdString();
            found.pid = static_cast<pid_t>(view.captured(2).toLong());
            found.label = view.captured(3).toStdString();
            views.push_back(found);
        } else if (views.empty()) {
            // Before the first view there is nothing for a position or opacity to belong to.
            continue;
        } else if (const auto position = positionLine.match(row); position.hasMatch()) {
            views.back().position = corners(position);
        } else if (const auto opaque = opaqueLine.match(row); opaque.hasMatch()) {
            views.back().opaque = corners(opaque);
        } else if (line.find("[fully opaque]") != std::string::npos) {
            // Copies what has been read so far, so this relies on the view's position line coming
            // before its opacity line.
            views.back().opaque = views.back().position;
        }
    }
    return views;
}

std::vector<SceneView> ViewsOf(const std::vector<SceneView>& scene, pid_t pid,
                               const std::string& role) {
    std::vector<SceneView> views;
    for (const SceneView& view : scene)
        if (view.pid == pid && view.role == role)
            views.push_back(view);
    return views;
}

bool Weston::Installed() {
    return FoundOnPath("weston") && FoundOnPath("weston-screenshooter") &&
           FoundOnPath("weston-debug");
}

Weston::Weston(Backend backend, QSize output) : output_(output) {
    char folder[] = "/tmp/orvani-weston-XXXXXX";
    if (mkdtemp(folder) == nullptr)
        return;
    // Stays empty when mkdtemp fails, which is how the destructor and Log know that there is no
    // folder.
    runtimeDir_ = folder; // mkdtemp makes it 0700, as a runtime folder must be
    std::vector<std::string> arguments = {
        "weston",
        backend == Backend::Headless ? "--backend=headless-backend.so" : "--backend=x11-backend.so",
        "--use-pixman",
        "--shell=desktop-shell.so",
        "--socket=" + socket_,
        "--width=" + std::to_string(output.width()),
        "--height=" + std::to_string(output.height()),
        "--idle-time=0",
        "--debug",
        "--log=" + runtimeDir_ + "/weston.log"};
    std::vector<std::string> environment;
    // The child gets this process's environment, DISPLAY included for the X11 backend, but not its
    // Wayland variables: XDG_RUNTIME_DIR is replaced, and WAYLAND_DISPLAY is dropped so that no
    // outer compositor is named.
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text = *entry;
        if (text.rfind("XDG_RUNTIME_DIR=", 0) != 0 && text.rfind("WAYLAND_DISPLAY=", 0) != 0)
            environment.push_back(text);
    }
    environment.push_back("XDG_RUNTIME_DIR=" + runtimeDir_);
    // These pointers reach into the strings above, so neither vector of strings may change until
    // the spawn is done.
    std::vector<char*> argumentPointers;
    for (std::string& argument : arguments)
        argumentPointers.push_back(argument.data());
    argumentPointers.push_back(nullptr);
    std::vector<char*> environmentPointers;
    for (std::string& entry : environment)
        environmentPointers.push_back(entry.data());
    environmentPointers.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    if (posix_spawnp(&pid_, "weston", &actions, nullptr, argumentPointers.data(),
                     environmentPointers.data()) != 0)
        pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    if (pid_ <= 0)
        return;
    // Ready once its shell shows the panel and the background.
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    // The deadline is checked between rounds, and a round may itself wait for Scene's 20-second
    // timeout. When time runs out, ready_ stays false but pid_ is kept, so the destructor still
    // stops weston.
    while (std::chrono::steady_clock::now() < deadline && !ready_) {
        std::this_thread::sleep_for(100ms);
        // Weston has ended and this call has reaped it. Its id may now be given to another
        // process, so it is forgotten lest the destructor signal a stranger.
        if (waitpid(pid_, nullptr, WNOHANG) == pid_) {
            pid_ = -1;
            return;
        }
        if (!std::filesystem::exists(runtimeDir_ + "/" + socket_))
            continue;
        bool panel = false;
        bool background = false;
        for (const SceneView& view : Scene()) {
            panel =
                panel || (view.label.rfind("panel for output", 0) == 0 && !view.position.isEmpty());
            background = background || view.label.rfind("background for output", 0) == 0;
        }
        ready_ = panel && background;
    }
}

Weston::~Weston() {
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        // Waiting reaps the child and makes sure it no longer writes into the folder removed next.
        waitpid(pid_, nullptr, 0);
    }
    if (!runtimeDir_.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(runtimeDir_, ignored);
    }
}

std::string Weston::Log() const {
    return runtimeDir_.empty() ? std::string("(no runtime folder)")
                               : ReadFile(runtimeDir_ + "/weston.log");
}

std::vector<std::string> Weston::ClientEnvironment() const {
    return {"XDG_RUNTIME_DIR=" + runtimeDir_, "WAYLAND_DISPLAY=" + socket_};
}

// The variables apply to timeout and, through it, to the command, which starts in the runtime
// folder and may use relative names. Several steps need their own "sh -c", as in Screenshot. After
// 20 seconds timeout ends the command with a non-zero status, which callers treat as failure.
std::string Weston::ClientCommand(const std::string& command) const {
    return "cd " + Quoted(runtimeDir_) + " && XDG_RUNTIME_DIR=" + Quoted(runtimeDir_) +
           " WAYLAND_DISPLAY=" + Quoted(socket_) + " timeout 20 " + command;
}

QImage Weston::Screenshot() const {
    // weston-screenshooter writes wayland-screenshot-<time>.png into its working folder.
    const std::string folder = runtimeDir_ + "/shot";
    std::error_code ignored;
    // Starting from an empty folder means that a picture found afterwards comes from this run.
    std::filesystem::remove_all(folder, ignored);
    std::filesystem::create_directory(folder, ignored);
    const std::string command =
        ClientCommand("sh -c 'cd shot && weston-screenshooter' >/dev/null 2>&1");
    QImage image;
    if (std::system(command.c_str()) == 0)
        for (const auto& entry : std::filesystem::directory_iterator(folder, ignored))
            if (entry.path().extension() == ".png")
                image = QImage(QString::fromStdString(entry.path().string()));
    // The picture is already in memory, so its file can go.
    std::filesystem::remove_all(folder, ignored);
    return image.isNull() ? image : image.convertToFormat(QImage::Format_RGB32);
}

std::vector<SceneView> Weston::Scene() const {
    // weston-debug appends to its output file.
    const std::string file = runtimeDir_ + "/scene.txt";
    // Without this, a second call would return the views of the first one as well.
    std::remove(file.c_str());
    const std::string command =
        ClientCommand("weston-debug -o scene.txt scene-graph >/dev/null 2>&1");
    if (std::system(command.c_str()) != 0)
        return {};
    return ParseScene(ReadFile(file));
}

// Moving the top edge keeps the bottom one: on a 1024x768 output, a panel over rows 0 to 31 leaves
// an area from row 32, 736 high. If Scene fails or the panel has no position yet, the whole output
// is returned.
QRect Weston::WorkArea() const {
    QRect area = Output();
    for (const SceneView& view : Scene())
        if (view.label.rfind("panel for output", 0) == 0 && view.position.top() == 0)
            area.setTop(view.position.bottom() + 1);
    return area;
}
