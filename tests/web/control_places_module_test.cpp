// The places module the page imports, written from the lesson's table: each shape in
// the form the page reads, every row once.

#include "lesson/control_places.h"
#include "web/control_places_module.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// Moves on by one character after each find, so overlapping matches count: "aa" is in "aaa" twice.
// The part must not be empty, as an empty one matches at every position.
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
    EXPECT_EQ(module.substr(module.size() - 3), "];\n");
}

TEST(ControlPlacesModule, NamesEveryRowOnceAndThePagesControlsInTheirList) {
    const std::string module = ControlPlacesModule();
    // If the list is missing, find gives npos and substr throws, which fails the test.
    const std::string pageControls = module.substr(module.find("export const pageControls"));
    for (const ControlPlaceRow& row : control_places::Rows) {
        const std::string name(row.name);
        // The ending tells the two uses of a name apart: a place is followed by a colon and a
        // brace, a list entry by a comma. The quote in front keeps a longer name with the same
        // ending from matching.
        EXPECT_EQ(Occurrences(module, " \"" + name + "\": {"), 1) << name;
        EXPECT_EQ(Occurrences(pageControls, " \"" + name + "\",\n"),
                  row.faces == Faces::Desktop ? 0 : 1)
            << name;
    }
}

} // namespace
