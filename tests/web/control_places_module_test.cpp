// The places module the page imports, written from the lesson's table: each shape in
// the form the page reads, every row once.

#include "lesson/control_places.h"
#include "web/control_places_module.h"

#include <gtest/gtest.h>
#include <string>

namespace {

int Occurrences(const std::string& text, const std::string& part) {
    int count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

TEST(ControlPlacesModule, WritesEachShapeAsThePageReadsIt) {
    const std::string module = ControlPlacesModule();
    EXPECT_EQ(module.rfind("// ", 0), 0u);
    EXPECT_NE(module.find("\nexport const places = {\n"), std::string::npos);
    for (const char* line : {
             " \"RunPanel\": {\"x\": 512, \"y\": 8, \"width\": 265, \"height\": 241},\n",
             " \"SpeedLabel\": {\"x\": 16, \"y\": 192},\n",
             " \"LessonExtent\": {\"width\": 1021, \"height\": 730},\n",
         })
        EXPECT_EQ(Occurrences(module, line), 1) << line;
    EXPECT_EQ(module.substr(module.size() - 3), "};\n");
}

TEST(ControlPlacesModule, NamesEveryRowOnce) {
    const std::string module = ControlPlacesModule();
    for (const ControlPlaceRow& row : control_places::Rows)
        EXPECT_EQ(Occurrences(module, " \"" + std::string(row.name) + "\": {"), 1) << row.name;
}

} // namespace
