// The keys module the page imports, written from the lesson's table of keys: each key
// the page has, in the form the page reads, and none the browser keeps for itself.

#include "lesson/control_keys.h"
#include "web/control_keys_module.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

namespace {

TEST(ControlKeysModule, WritesTheKeysThePageHasAsThePageReadsThem) {
    const std::string module = ControlKeysModule();
    EXPECT_EQ(module.rfind("// ", 0), 0u);
    for (const char* line : {
             "\n {\"key\": \"Shift+F5\", \"buttons\": [\"manyRevolutionsButton\"], "
             "\"startsARun\": true},\n",
             "\n {\"key\": \"PageDown\", \"buttons\": [\"pauseButton\", \"resumeButton\"], "
             "\"startsARun\": false},\n",
             "\n {\"key\": \"Alt+N\", \"buttons\": [\"newButton\"], \"startsARun\": false},\n",
             "\n {\"key\": \"Ctrl+S\", \"buttons\": [\"savePictureButton\"], "
             "\"startsARun\": false},\n",
         })
        EXPECT_NE(module.find(line), std::string::npos) << line;
    // The browser keeps these; the page has Alt+N and Alt+Q in their place.
    for (const char* kept : {"\"Ctrl+N\"", "\"Ctrl+Q\""})
        EXPECT_EQ(module.find(kept), std::string::npos) << kept;
    EXPECT_EQ(module.substr(module.size() - 3), "];\n");
}

TEST(ControlKeys, EachFaceHasEachKeyOnce) {
    for (const auto face : {&ControlKey::key, &ControlKey::browserKey}) {
        std::set<std::string_view> keys;
        for (const ControlKey& row : control_keys::Rows) {
            if (!(row.*face).empty()) {
                EXPECT_TRUE(keys.insert(row.*face).second) << row.*face;
            }
        }
    }
}

} // namespace
