// The table of controls both faces are made from, and what the lesson says each control
// shows: the table's own consistency, the lesson's state of every control at start and
// after scripts of commands, the report of what changed, the keys' acceptance, and the
// one language rule.

#include "lesson/controls.h"
#include "lesson/interface_language.h"
#include "lesson_test.h"

#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace std::string_view_literals;

// The right and bottom edges a row reaches (a spot reaches its own corner).
int RightEdge(const ControlRow& row) {
    return row.place.x + row.place.width;
}
int BottomEdge(const ControlRow& row) {
    return row.place.y + row.place.height;
}

// `insert` returns false in `second` for a name already present, so the failure names the
// duplicate row. Rows are looked up by name through `Row` and `IndexOf`, which would be ambiguous
// with duplicates.
TEST(Controls, EveryNameOnce) {
    std::set<std::string_view> names;
    for (const ControlRow& row : controls::Rows)
        EXPECT_TRUE(names.insert(row.name).second) << row.name;
}

// A control's place is relative to its panel, which is why it is compared with 0 and with the
// panel's width and height, not with the panel's own position. Rows without a parent are left to
// the next test.
TEST(Controls, EveryControlLiesInsideThePanelThatHoldsIt) {
    for (const ControlRow& row : controls::Rows) {
        if (row.parent.empty())
            continue;
        SCOPED_TRACE(std::string(row.name));
        const ControlRow& panel = controls::Row(row.parent);
        EXPECT_EQ(panel.kind, ControlKind::Panel);
        // With this order, a single pass through the table meets each panel before the controls it
        // holds.
        EXPECT_LT(controls::IndexOf(row.parent), controls::IndexOf(row.name))
            << "a panel comes before its controls";
        EXPECT_GE(row.place.x, 0);
        EXPECT_GE(row.place.y, 0);
        // The edge is one past the last pixel covered, so a control may end exactly at the panel's
        // width.
        EXPECT_LE(RightEdge(row), panel.place.width);
        EXPECT_LE(BottomEdge(row), panel.place.height);
    }
}

TEST(Controls, EveryPanelAndTheWindowsOwnControlsLieInsideTheLesson) {
    const ControlPlace lesson = controls::Of("lessonExtent", PlaceShape::Extent);
    for (const ControlRow& row : controls::Rows) {
        // Rows with a parent are already checked against their panel, and areas are exempt from
        // this limit.
        if (!row.parent.empty() || row.kind == ControlKind::Area)
            continue;
        SCOPED_TRACE(std::string(row.name));
        EXPECT_LE(RightEdge(row), lesson.width);
        // Needed besides the check of the bottom edge: a row of height 0 at y = `lesson.height`
        // would pass that check although it starts outside the lesson.
        EXPECT_LT(row.place.y, lesson.height);
        EXPECT_LE(BottomEdge(row), lesson.height);
    }
}

// Asking for a place also states the shape expected. A known name with the wrong shape throws
// `invalid_argument`, and an unknown name throws `out_of_range`, so the two mistakes can be told
// apart.
TEST(Controls, ANameAsksForItsShape) {
    EXPECT_EQ(controls::Of("runPanel", PlaceShape::Box).width, 265);
    EXPECT_THROW(controls::Of("runPanel", PlaceShape::Spot), std::invalid_argument);
    EXPECT_THROW(controls::Row("noSuchControl"), std::out_of_range);
}

// What a user acts on gives a command, has a caption or a screen reader's name, and a
// group of choices starts with exactly one of them chosen, each sending its own value.
TEST(Controls, EveryControlSaysWhatItDoesAndIsCalled) {
    // Choices belong together when they share both command and parent. The same command offered on
    // two panels therefore forms two groups, each needing its own starting choice.
    std::map<std::pair<LessonCommand, std::string_view>, std::vector<const ControlRow*>> groups;
    for (const ControlRow& row : controls::Rows) {
        SCOPED_TRACE(std::string(row.name));
        const bool actedOn = row.kind == ControlKind::Button || row.kind == ControlKind::Choice ||
                             row.kind == ControlKind::CheckBox || row.kind == ControlKind::Slider ||
                             row.kind == ControlKind::DateEntry;
        // Checks both directions: a control the user acts on must have a command, and a row that
        // is only shown must not have one.
        EXPECT_EQ(actedOn, row.command != LessonCommand::None);
        if (actedOn || row.kind == ControlKind::Panel || row.kind == ControlKind::Picture ||
            row.kind == ControlKind::DateField) {
            EXPECT_FALSE(row.AccessibleName().empty());
        }
        if (row.kind == ControlKind::Choice)
            groups[{row.command, row.parent}].push_back(&row);
        if (!row.keys[1].desktop.empty()) {
            EXPECT_FALSE(row.keys[0].desktop.empty()) << "the first key comes first";
        }
    }
    for (const auto& [group, choices] : groups) {
        std::set<std::int32_t> values;
        // Adds up the start values of the group, where a chosen button counts 1 and the others 0.
        // A sum of 0 means nothing is chosen at the start, and 2 means two buttons are.
        int chosen = 0;
        for (const ControlRow* choice : choices) {
            EXPECT_TRUE(values.insert(choice->value).second) << choice->name;
            chosen += choice->start.value;
        }
        EXPECT_EQ(chosen, 1) << choices.front()->name;
    }
}

// No two rows that a face shows at once share a key.
TEST(Controls, NoKeyPressesTwoControlsAtOnce) {
    // Desktop and browser key names go into one map, so a clash between the two naming schemes is
    // found as well.
    std::map<std::string_view, std::vector<std::string_view>> rowsOf;
    for (const ControlRow& row : controls::Rows)
        for (const ControlKey& key : row.keys)
            for (const std::string_view name : {key.desktop, key.browser})
                if (!name.empty())
                    rowsOf[name].push_back(row.name);
    for (const auto& [key, names] : rowsOf) {
        // A row whose key has the same name on the desktop and in the browser was entered twice;
        // the set reduces it to one.
        const std::set<std::string_view> distinct(names.begin(), names.end());
        // Pause and resume may share a key because pausing hides one and shows the other, so a
        // press reaches whichever is on offer.
        if (distinct.size() > 1) {
            EXPECT_EQ(distinct, (std::set{"pauseButton"sv, "resumeButton"sv})) << key;
        }
    }
}

// Gives access by control name to two things: the state the lesson computes now, and the rows the
// host was told had changed. Tests compare the two to find missing or needless reports.
class ControlStates : public LessonTest {
  protected:
    ControlState State(std::string_view name) const {
        return lesson_->StateOf(controls::IndexOf(name));
    }
    bool Reported(std::string_view name) const {
        // Reports accumulate in the set until a test resets it, so it has to be cleared before the
        // action being measured.
        return host_.reported.test(controls::IndexOf(name));
    }
};

// No command has been given yet, so this ties the table's start values to the state the lesson
// derives from its own data.
TEST_F(ControlStates, AtStartEveryControlShowsItsStartValue) {
    for (std::size_t row = 0; row < controls::RowCount; ++row)
        EXPECT_EQ(lesson_->StateOf(row), controls::Rows[row].start) << controls::Rows[row].name;
}

// Each script's commands, then the state of the controls named, and nothing reported
// but what changed.
struct StateScript {
    const char* name;
    // The last command has a special role: those before it only prepare the situation, and reports
    // are checked for the last one alone. The list must not be empty.
    std::vector<std::pair<LessonCommand, std::int32_t>> commands;
    // Names only the controls of interest, and may include ones changed by the earlier commands.
    // The remaining rows are covered by the comparison of reports.
    std::map<std::string_view, ControlState> expected;
};

// An empty `{}` is the default state, used for a control that is simply shown. Some expectations
// show a rule: speed 140 is limited to 100, the info page disables the open chart panel without
// hiding it, and a reset after a pause offers "Pause" again, unticks the stop and returns to 4 May
// 2002.
const std::vector<StateScript> StateScripts = {
    {"Simulation",
     {{LessonCommand::ShowSimulation, 0}},
     {{"titlePanel", controls::Hidden},
      {"runPanel", {}},
      {"chartPanel", {.shown = false}},
      {"simulationButton", {}}}},
    {"ChartShownThenInfo",
     {{LessonCommand::ShowSimulation, 0},
      {LessonCommand::ShowChart, 1},
      {LessonCommand::ShowInfo, 0}},
     {{"chartShownButton", controls::Checked},
      {"chartHiddenButton", controls::Unchecked},
      {"chartPanel", {.shown = true, .enabled = false}},
      {"datePanel", controls::Disabled}}},
    {"OrbitViewPrecessionLanguage",
     {{LessonCommand::ChooseOrbitView, 2},
      {LessonCommand::SetPrecession, 1},
      {LessonCommand::ChooseLanguage, 1}},
     {{"orbitHiddenButton", controls::Unchecked},
      {"orbitWithCoordinatesButton", controls::Checked},
      {"precessionOnButton", controls::Checked},
      {"precessionOffButton", controls::Unchecked},
      {"germanButton", controls::Unchecked},
      {"englishButton", controls::Checked}}},
    {"BoxesAndSpeed",
     {{LessonCommand::SetStopAtToday, 1},
      {LessonCommand::ShowMeasurements, 1},
      {LessonCommand::SetSpeed, 140}},
     {{"stopAtTodayBox", controls::Checked},
      {"measurementsBox", controls::Checked},
      {"speedBar", {.value = 100}}}},
    {"Pause",
     {{LessonCommand::Pause, 0}},
     {{"pauseButton", controls::Hidden}, {"resumeButton", {}}}},
    {"PauseThenNew",
     {{LessonCommand::SetStopAtToday, 1}, {LessonCommand::Pause, 0}, {LessonCommand::Reset, 0}},
     {{"pauseButton", {}},
      {"resumeButton", controls::Hidden},
      {"stopAtTodayBox", controls::Unchecked},
      {"dayField", {.value = 4}},
      {"monthField", {.value = 5}},
      {"yearField", {.value = 2002}}}},
};

class ControlStateScripts : public ControlStates,
                            public testing::WithParamInterface<StateScript> {};

TEST_P(ControlStateScripts, ShowWhatTheCommandsLeft) {
    const auto& commands = GetParam().commands;
    // Stops before the last command. Writing `index + 1 < size` avoids subtracting from an
    // unsigned size.
    for (std::size_t index = 0; index + 1 < commands.size(); ++index)
        lesson_->Execute(commands[index].first, commands[index].second);
    // A snapshot of every row, taken between the preparation and the last command, gives the basis
    // for working out what that command changed.
    std::array<ControlState, controls::RowCount> before{};
    for (std::size_t row = 0; row < controls::RowCount; ++row)
        before[row] = lesson_->StateOf(row);
    // Removes the reports of the preparing commands, which would otherwise be counted as the last
    // command's.
    host_.reported.reset();
    lesson_->Execute(commands.back().first, commands.back().second);
    for (const auto& [name, state] : GetParam().expected)
        EXPECT_EQ(State(name), state) << name;
    // The last command's reports name exactly the controls it changed.
    ControlSet changed;
    // Sets the bit where the state differs from the snapshot and leaves it clear elsewhere, giving
    // the expected reports without relying on the lesson's own account.
    for (std::size_t row = 0; row < controls::RowCount; ++row)
        changed.set(row, lesson_->StateOf(row) != before[row]);
    // Guards the next comparison: if the last command changed nothing, two empty sets would be
    // equal and prove little.
    EXPECT_TRUE(changed.any());
    EXPECT_EQ(host_.reported, changed);
}

// The script's name becomes part of the test's name, so it must be unique and made of letters and
// digits without spaces.
INSTANTIATE_TEST_SUITE_P(Lesson, ControlStateScripts, testing::ValuesIn(StateScripts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ControlStates, AControlsCommandComesByItsRow) {
    lesson_->Operate(controls::IndexOf("measurementsBox"), 1);
    lesson_->Operate(controls::IndexOf("orbitShownButton"), 1);
    EXPECT_TRUE(lesson_->CurrentChoices().measurementsShown);
    EXPECT_EQ(lesson_->CurrentChoices().orbitView, OrbitView::Shown);
    // `RowCount` is one past the last index, the smallest row number that is out of range.
    lesson_->Operate(controls::RowCount, 1); // no such row: nothing happens
}

// Forty days after 4 May is 13 June, so the run crosses a month's end but stays in 2002. The day
// number differs between any two consecutive days, which is why exactly 40 reports are expected.
TEST_F(ControlStates, TheDateFieldsFollowEveryDayStep) {
    StartAsShown();
    EXPECT_TRUE(Reported("dayField"));
    EXPECT_EQ(State("yearField").value, 2002);
    int dayReports = 0;
    OnDayStep([&](int step) {
        dayReports += Reported("dayField") ? 1 : 0;
        EXPECT_EQ(State("dayField").value, std::stoi(lesson_->Date().day));
        EXPECT_EQ(State("monthField").value, std::stoi(lesson_->Date().month));
        // Clearing after each count keeps the steps apart; otherwise one early report would be
        // counted again in every later step.
        host_.reported.reset();
        if (step == 40)
            lesson_->RequestStop();
    });
    // Drops the reports made by `StartAsShown`, so the first step is counted only if it reports
    // the day itself.
    host_.reported.reset();
    lesson_->RunOneRevolution();
    EXPECT_EQ(dayReports, 40) << "one report of the day for each day step";
    EXPECT_EQ(State("monthField").value, 6);
    EXPECT_FALSE(Reported("yearField"));
}

// Follows one run through its phases. In step 2 the key for a new revolution is refused and the
// run pauses; while it waits, only the resume key of the two tested is accepted; after resuming,
// step 3 resets, and the revolution key works again.
TEST_F(ControlStates, KeysActOnlyWhereTheirControlWouldTakeAClick) {
    const std::size_t runOne = controls::IndexOf("oneRevolutionButton");
    const std::size_t pause = controls::IndexOf("pauseButton");
    const std::size_t resume = controls::IndexOf("resumeButton");
    EXPECT_FALSE(lesson_->KeyAccepted(runOne)) << "the title page is shown";
    lesson_->ShowSimulation();
    EXPECT_TRUE(lesson_->KeyAccepted(runOne));
    EXPECT_TRUE(lesson_->KeyAccepted(pause));
    EXPECT_FALSE(lesson_->KeyAccepted(resume)) << "hidden";
    EXPECT_FALSE(lesson_->KeyAccepted(controls::IndexOf("dateStopResumeButton")))
        << "no key of its own";
    // Starts as true so that the test fails if step 2 is never reached.
    bool acceptedDuringRun = true;
    OnDayStep(
        [&](int step) {
            if (step == 2) {
                acceptedDuringRun = lesson_->KeyAccepted(runOne);
                lesson_->Pause();
            } else if (step == 3)
                lesson_->Reset();
        },
        [&](int) {
            EXPECT_TRUE(lesson_->KeyAccepted(resume));
            EXPECT_FALSE(lesson_->KeyAccepted(runOne)) << "a paused revolution is active";
            // Lets the waiting run go on to step 3, where the reset is given.
            lesson_->Resume();
        });
    lesson_->RunOneRevolution();
    EXPECT_FALSE(acceptedDuringRun);
    EXPECT_TRUE(lesson_->KeyAccepted(runOne)) << "after \"Neu\"";
}

TEST(InterfaceLanguage, FirstSpokenLanguageOfTheUsersPreferencesWins) {
    using enum InterfaceLanguage;
    // Tags are tried in order, and the part before the region decides, whatever its case and
    // whether "-" or "_" follows. {"fr", "fr-FR", "en", "en-US"} passes over two unknown tags and
    // gives English, while {"de", "en"} stops at German. If no tag matches, or the list is empty,
    // the result is German.
    const std::vector<std::pair<std::vector<std::string_view>, InterfaceLanguage>> cases = {
        {{"de-DE", "de-Latn-DE", "de"}, German},
        {{"en", "en-Latn-US", "en-US"}, English},
        {{"en-GB", "en-Latn-GB"}, English},
        {{"en_GB.UTF-8"}, English},
        {{"EN-us"}, English},
        {{"C"}, German},
        {{"POSIX", "en"}, German},
        {{"fr-FR", "fr"}, German},
        {{"fr", "fr-FR", "en", "en-US"}, English},
        {{"de", "en"}, German},
        {{}, German},
    };
    for (const auto& [preferences, language] : cases) {
        // Joins the tags into one text so that a failure shows which list was being tried.
        std::string shown;
        for (const std::string_view tag : preferences)
            shown += std::string(tag) + " ";
        EXPECT_EQ(LanguageForPreferences(preferences), language) << shown;
    }
    // A single code is looked up without the fallback: "fr" gives no value here, whereas a
    // preference list holding only "fr" would give German.
    EXPECT_EQ(LanguageOfCode("en"), English);
    EXPECT_EQ(LanguageOfCode("fr"), std::nullopt);
    EXPECT_EQ(CodeOf(English), "en");
}

} // namespace
