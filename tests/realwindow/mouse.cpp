/*
 * Turns each pointer request into one xdotool command line and runs it through the shell,
 * returning once that command has ended.
 */
#include "mouse.h"

#include <cstdlib>
#include <string>

namespace {

void RunXdotool(const std::string& arguments) {
    const std::string command = "xdotool " + arguments;
    [[maybe_unused]] const int status = std::system(command.c_str());
}

} // namespace

void ClickAt(QPoint at) {
    // Move and click go in one xdotool call, which carries them out in this order.
    RunXdotool("mousemove " + std::to_string(at.x()) + " " + std::to_string(at.y()) + " click 1");
}

void RightClickAt(QPoint at) {
    RunXdotool("mousemove " + std::to_string(at.x()) + " " + std::to_string(at.y()) + " click 3");
}

void MovePointerTo(QPoint at) {
    RunXdotool("mousemove " + std::to_string(at.x()) + " " + std::to_string(at.y()));
}

void MovePointerAway() {
    MovePointerTo({1100, 900});
}
