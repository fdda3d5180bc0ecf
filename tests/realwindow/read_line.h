#pragma once

// Reads what a helper process writes to a pipe up to the end of its first line.

#include <string>
#include <unistd.h>

inline std::string ReadLine(int descriptor) {
    std::string line;
    char c = 0;
    while (read(descriptor, &c, 1) == 1 && c != '\n')
        line += c;
    return line;
}
