// The table of controls the page makes its controls from, written from the lesson's:
// every row the page shows once, in the table's order, with the fields in the form the
// page reads them; the commands' and languages' numbers as the engine counts them.

#include "lesson/controls.h"
#include "lesson/interface_language.h"
#include "web/controls_module.h"

#include <gtest/gtest.h>
#include <string>

namespace {

int Occurrences(const std::string& text, const std::string& part) {
    int count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

// The text of the module from `start` up to the end of its statement.
std::string Statement(const std::string& module, const std::string& start) {
    const auto at = module.find(start);
    if (at == std::string::npos)
        return "";
    return module.substr(at, module.find(";\n", at) + 2 - at);
}

TEST(ControlsModule, WritesEveryRowThePageShowsOnceInTheTablesOrder) {
    const std::string module = ControlsModule();
    EXPECT_EQ(module.rfind("// ", 0), 0u);
    const std::string rows = Statement(module, "export const controls = [\n");
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.substr(rows.size() - 4), "\n];\n");
    std::size_t previous = 0;
    for (std::size_t index = 0; index < controls::RowCount; ++index) {
        const ControlRow& row = controls::Rows[index];
        const std::string opening = "\n{\"name\": \"" + std::string(row.name) +
                                    "\", \"row\": " + std::to_string(index) + ", \"kind\": \"";
        const bool shown = row.faces != Faces::Desktop;
        EXPECT_EQ(Occurrences(rows, opening), shown ? 1 : 0) << row.name;
        EXPECT_EQ(Occurrences(rows, "\"name\": \"" + std::string(row.name) + "\""), shown ? 1 : 0)
            << row.name;
        if (shown) {
            const std::size_t at = rows.find(opening);
            EXPECT_GT(at, previous) << row.name << " out of the table's order";
            previous = at;
        }
    }
}

// The line of the row named `name`: its name and index, then `fields` with "{command}"
// standing for the row's command's number.
std::string RowLine(std::string_view name, std::string fields) {
    const auto at = fields.find("{command}");
    if (at != std::string::npos)
        fields.replace(at, 9, std::to_string(static_cast<int>(controls::Row(name).command)));
    return "\n{\"name\": \"" + std::string(name) +
           "\", \"row\": " + std::to_string(controls::IndexOf(name)) + ", " + fields + "\n";
}

TEST(ControlsModule, WritesEachFieldAsThePageReadsIt) {
    const std::string module = ControlsModule();
    const std::pair<std::string_view, std::string> rows[] = {
        // A box, a command, a browser key standing in for one the browser keeps.
        {"newButton", "\"kind\": \"Button\", \"parent\": \"runPanel\", \"place\": {\"x\": 52, "
                      "\"y\": 80, \"width\": 75, \"height\": 25}, \"caption\": \"Neu\", "
                      "\"command\": {command}, \"keys\": [\"Alt+N\"], \"start\": {\"shown\": true, "
                      "\"enabled\": true, \"value\": 0}},"},
        // Two keys, a description, a hidden start.
        {"resumeButton",
         "\"kind\": \"Button\", \"parent\": \"runPanel\", \"place\": {\"x\": 138, \"y\": 80, "
         "\"width\": 75, \"height\": 25}, \"caption\": \"Weiter\", \"description\": \"Setzt die "
         "angehaltene Simulation fort\", \"command\": {command}, \"keys\": [\"PageDown\", "
         "\"Pause\"], \"start\": {\"shown\": false, \"enabled\": true, \"value\": 0}},"},
        // A revolution's key.
        {"oneRevolutionButton",
         "\"kind\": \"Button\", \"parent\": \"runPanel\", \"place\": {\"x\": 16, \"y\": 16, "
         "\"width\": 113, \"height\": 25}, \"caption\": \"ein Umlauf\", \"command\": {command}, "
         "\"keys\": [\"F5\"], \"startsARevolution\": true, \"start\": {\"shown\": true, "
         "\"enabled\": true, \"value\": 0}},"},
        // A choice's value and checked start.
        {"chartHiddenButton",
         "\"kind\": \"Choice\", \"parent\": \"runPanel\", \"place\": {\"x\": 112, \"y\": 160, "
         "\"width\": 137, \"height\": 17}, \"caption\": \"keine RV-Kurve\", \"command\": "
         "{command}, \"value\": 0, \"start\": {\"shown\": true, \"enabled\": true, "
         "\"value\": 1}},"},
        // A spot, no command, the speed bar's start position.
        {"speedLabel", "\"kind\": \"Label\", \"parent\": \"runPanel\", \"place\": {\"x\": 16, "
                       "\"y\": 192}, \"caption\": \"Simulationsgeschwindigkeit\", \"command\": 0, "
                       "\"start\": {\"shown\": true, \"enabled\": true, \"value\": 0}},"},
        {"speedBar",
         "\"kind\": \"Slider\", \"parent\": \"runPanel\", \"place\": {\"x\": 16, \"y\": 213, "
         "\"width\": 233, \"height\": 12}, \"accessibleName\": \"Simulationsgeschwindigkeit\", "
         "\"description\": \"Wie schnell die Simulation läuft: weiter rechts schneller\", "
         "\"tooltip\": \"Wie schnell die Simulation läuft: weiter rechts schneller\", "
         "\"command\": {command}, \"maximum\": 100, \"start\": {\"shown\": true, "
         "\"enabled\": true, \"value\": 95}},"},
        // A slider's greatest position other than 100.
        {"timeBar",
         "\"kind\": \"Slider\", \"parent\": \"timePanel\", \"place\": {\"x\": 8, \"y\": 32, "
         "\"width\": 582, \"height\": 14}, \"accessibleName\": \"Zeitleiste des Umlaufs\", "
         "\"description\": \"Der Tag im gezeigten Umlauf, von Periapsis zu Periapsis\", "
         "\"tooltip\": \"Der Tag im gezeigten Umlauf, von Periapsis zu Periapsis\", "
         "\"command\": {command}, \"maximum\": 5858, \"start\": {\"shown\": true, "
         "\"enabled\": true, \"value\": 0}},"},
        // What a button sends besides its command: the days of a step, back.
        {"monthBackButton",
         "\"kind\": \"Button\", \"parent\": \"timePanel\", \"place\": {\"x\": 8, \"y\": 5, "
         "\"width\": 76, \"height\": 22}, \"caption\": \"−30 Tage\", \"accessibleName\": "
         "\"30 Tage zurück\", \"command\": {command}, \"value\": -30, \"keys\": "
         "[\"Ctrl+Shift+ArrowLeft\"], \"start\": {\"shown\": true, \"enabled\": true, "
         "\"value\": 0}},"},
        // The field a date is typed into, its caption the hint of the form.
        {"dateEntry",
         "\"kind\": \"DateEntry\", \"parent\": \"timePanel\", \"place\": {\"x\": 160, "
         "\"y\": 5, \"width\": 84, \"height\": 22}, \"caption\": \"T.M.JJJJ\", "
         "\"accessibleName\": \"Gehe zu Datum\", \"description\": \"Ein Datum von 4.5.2002 "
         "bis 31.12.2199 eingeben, die Eingabetaste zeigt es\", \"tooltip\": \"Datum eingeben, "
         "die Eingabetaste zeigt es\", \"command\": {command}, \"keys\": [\"Alt+G\"], "
         "\"start\": {\"shown\": true, \"enabled\": true, \"value\": 0}},"},
        // A panel of the window, disabled at start, with a screen reader's name.
        {"skyPanel", "\"kind\": \"Panel\", \"place\": {\"x\": 8, \"y\": 8, \"width\": 500, "
                     "\"height\": 700}, \"accessibleName\": \"Himmel\", \"command\": 0, "
                     "\"start\": {\"shown\": true, \"enabled\": false, \"value\": 0}},"},
        // The last row, a button of the title page.
        {"simulationButton",
         "\"kind\": \"Button\", \"parent\": \"titlePanel\", \"place\": {\"x\": 432, \"y\": 644, "
         "\"width\": 137, \"height\": 33}, \"caption\": \"Simulation\", \"command\": "
         "{command}, \"start\": {\"shown\": true, \"enabled\": true, \"value\": 0}}\n];"},
    };
    for (const auto& [name, fields] : rows) {
        const std::string line = RowLine(name, fields);
        EXPECT_EQ(Occurrences(module, line), 1) << line;
    }
    EXPECT_EQ(Occurrences(module, "\nexport const lessonExtent = {\"width\": 1021, "
                                  "\"height\": 796};\n"),
              1);
    // The browser keeps these; the page has Alt+N and Alt+Q in their place.
    for (const char* kept : {"\"Ctrl+N\"", "\"Ctrl+Q\""})
        EXPECT_EQ(module.find(kept), std::string::npos) << kept;
}

TEST(ControlsModule, NumbersTheCommandsAndLanguagesAsTheEngineDoes) {
    const std::string module = ControlsModule();
    const std::string commands = Statement(module, "export const commands = {");
    const int count = static_cast<int>(LessonCommand::GoToDate) + 1;
    EXPECT_EQ(Occurrences(commands, "\": "), count);
    for (int number = 0; number < count; ++number)
        EXPECT_EQ(Occurrences(commands,
                              "\": " + std::to_string(number) + (number + 1 < count ? "," : "}")),
                  1)
            << number;
    for (const auto& [name, command] : {std::pair{"None", LessonCommand::None},
                                        {"Pause", LessonCommand::Pause},
                                        {"ChooseLanguage", LessonCommand::ChooseLanguage},
                                        {"SavePicture", LessonCommand::SavePicture},
                                        {"StepDays", LessonCommand::StepDays},
                                        {"GoToDate", LessonCommand::GoToDate}})
        EXPECT_EQ(Occurrences(commands, "\"" + std::string(name) +
                                            "\": " + std::to_string(static_cast<int>(command))),
                  1)
            << name;
    EXPECT_EQ(Statement(module, "export const languages"),
              "export const languages = [\"de\", \"en\"];\n");
    EXPECT_EQ(static_cast<int>(*LanguageOfCode("en")), 1);
}

TEST(JsonString, EscapesWhatJsonMustAndPassesTheRest) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", "\"\""},
        {"Neu", "\"Neu\""},
        {"say \"hi\"", "\"say \\\"hi\\\"\""},
        {"a\\b", "\"a\\\\b\""},
        {"line\nnext\t", "\"line\\u000anext\\u0009\""},
        {"1992–2016 Präzession", "\"1992–2016 Präzession\""},
    };
    for (const auto& [text, json] : cases)
        EXPECT_EQ(JsonString(text), json) << text;
}

} // namespace
