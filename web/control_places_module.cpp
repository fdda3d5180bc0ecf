#include "web/control_places_module.h"

#include "lesson/control_places.h"

#include <string>

namespace {

std::string Field(const char* name, int value) {
    return std::string("\"") + name + "\": " + std::to_string(value);
}

std::string PlaceObject(const ControlPlaceRow& row) {
    const ControlPlace& p = row.place;
    switch (row.shape) {
    case PlaceShape::Box:
        return "{" + Field("x", p.x) + ", " + Field("y", p.y) + ", " + Field("width", p.width) +
               ", " + Field("height", p.height) + "}";
    case PlaceShape::Spot:
        return "{" + Field("x", p.x) + ", " + Field("y", p.y) + "}";
    case PlaceShape::Extent:
        return "{" + Field("width", p.width) + ", " + Field("height", p.height) + "}";
    }
    return "{}";
}

} // namespace

std::string ControlPlacesModule() {
    std::string module = "// Written by the engine's build from the lesson's places; do not edit.\n"
                         "export const places = {\n";
    for (const ControlPlaceRow& row : control_places::Rows)
        module += " \"" + std::string(row.name) + "\": " + PlaceObject(row) + ",\n";
    module += "};\nexport const pageControls = [\n";
    for (const ControlPlaceRow& row : control_places::Rows)
        if (row.faces != Faces::Desktop)
            module += " \"" + std::string(row.name) + "\",\n";
    return module + "];\n";
}
