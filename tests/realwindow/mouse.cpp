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
    RunXdotool("mousemove " + std::to_string(at.x()) + " " + std::to_string(at.y()) + " click 1");
}

void MovePointerAway() {
    RunXdotool("mousemove 1100 900");
}
