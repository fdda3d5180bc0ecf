// Writes the page's places module (web/control_places_module.h) to the file named by its
// argument; run by the site's build.

#include "web/control_places_module.h"

#include <cstdio>
#include <fstream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: write_control_places OUT.js\n");
        return 2;
    }
    std::ofstream out(argv[1], std::ios::binary);
    out << ControlPlacesModule();
    out.close();
    if (!out) {
        std::fprintf(stderr, "write_control_places: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
