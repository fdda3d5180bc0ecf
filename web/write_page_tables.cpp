// Writes the page's table of controls made from the lesson's (web/controls_module.h) as
// controls.js into the folder named by its argument; run by the site's build.

#include "web/controls_module.h"

#include <cstdio>
#include <fstream>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: write_page_tables FOLDER\n");
        return 2;
    }
    const std::string path = std::string(argv[1]) + "/controls.js";
    std::ofstream out(path, std::ios::binary);
    out << ControlsModule();
    out.close();
    if (!out) {
        std::fprintf(stderr, "write_page_tables: cannot write %s\n", path.c_str());
        return 1;
    }
    return 0;
}
