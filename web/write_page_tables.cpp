// Writes the page's tables made from the lesson's (web/control_places_module.h,
// web/control_keys_module.h) as places.js and keys.js into the folder named by its
// argument; run by the site's build.

#include "web/control_keys_module.h"
#include "web/control_places_module.h"

#include <cstdio>
#include <fstream>
#include <string>

namespace {

bool Write(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    out.close();
    if (!out)
        std::fprintf(stderr, "write_page_tables: cannot write %s\n", path.c_str());
    return static_cast<bool>(out);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: write_page_tables FOLDER\n");
        return 2;
    }
    const std::string folder = argv[1];
    const bool written = Write(folder + "/places.js", ControlPlacesModule()) &&
                         Write(folder + "/keys.js", ControlKeysModule());
    return written ? 0 : 1;
}
