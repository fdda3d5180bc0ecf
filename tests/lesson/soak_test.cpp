// A seeded soak of the lesson's commands, given as a user's clicks and keys would give
// them: at random moments of the runs (also nested and paused), every control's command
// with a value it can send, the time controls among them and dates typed right and
// wrong. After every dispatch the lesson keeps its invariants.
// ORVANI_SOAK_SEED and ORVANI_SOAK_COMMANDS replace the seed and the number of commands.

#include "lesson/date_texts.h"
#include "lesson_test.h"

#include <cstdlib>
#include <map>
#include <random>
#include <string>

namespace {

unsigned long Setting(const char* name, unsigned long fallback) {
    const char* value = std::getenv(name);
    return value == nullptr ? fallback : std::strtoul(value, nullptr, 10);
}

bool IsTimeCommand(LessonCommand command) {
    return command == LessonCommand::StepDays || command == LessonCommand::JumpToEvent ||
           command == LessonCommand::JumpToToday || command == LessonCommand::SetDayInRevolution ||
           command == LessonCommand::GoToDate;
}

class Soak : public LessonTest {
  protected:
    // Pictures a tenth of the size: the soak checks the lesson's state, not its pixels
    // (the other tests do), and a hundred thousand commands copy and invert them often.
    void SetUp() override {
        lesson_ = std::make_unique<Lesson>(
            host_, SkyPictures{Image(50, 70), Image(50, 70), Image(50, 70)}, Image(50, 31));
        StartAsShown();
    }

    // The rows whose commands the lesson takes; "Ende" only asks the runs to stop here.
    std::vector<std::size_t> CommandRows() const {
        std::vector<std::size_t> rows;
        for (std::size_t row = 0; row < controls::RowCount; ++row)
            if (controls::Rows[row].command != LessonCommand::None &&
                controls::Rows[row].command != LessonCommand::SetSpeed)
                rows.push_back(row);
        return rows;
    }
};

TEST_F(Soak, RandomCommandsKeepTheInvariants) {
    const auto seed = Setting("ORVANI_SOAK_SEED", 20180519);
    SCOPED_TRACE("ORVANI_SOAK_SEED=" + std::to_string(seed));
    const unsigned long commands = Setting("ORVANI_SOAK_COMMANDS", 100000);
    std::mt19937 random(static_cast<std::mt19937::result_type>(seed));
    const std::vector<std::size_t> rows = CommandRows();
    const char* const typed[] = {"19.5.2018", "29.2.2004", "31.12.2199", "31.2.2018",
                                 "1.1.2002",  "morgen",    "",           "2018-05-19"};
    const std::size_t pause = controls::IndexOf("pauseButton");
    const std::size_t resume = controls::IndexOf("resumeButton");
    const std::size_t bar = controls::IndexOf("timeBar");

    unsigned long given = 0;
    std::map<std::string, int> violations;
    LessonDay lastDay = lesson_->ShownDay();
    bool jumpAllowed = false;
    const auto giveOne = [&] {
        const std::size_t row = rows[random() % rows.size()];
        const LessonCommand command = controls::Rows[row].command;
        // The time controls, the run commands and "Neu" are slow or move the date: they
        // come less often than the views and switches.
        if ((IsTimeCommand(command) || command == LessonCommand::RunOneRevolution ||
             command == LessonCommand::RunManyRevolutions || command == LessonCommand::Reset) &&
            random() % 8 != 0)
            return;
        ++given;
        jumpAllowed = jumpAllowed || IsTimeCommand(command) || command == LessonCommand::Reset;
        if (command == LessonCommand::GoToDate)
            lesson_->EnterDate(typed[random() % std::size(typed)]);
        else
            lesson_->Operate(row, static_cast<std::int32_t>(random() % 5900));
    };
    host_.SetToday({19, 5, 2018});
    host_.SetInput([&] {
        const LessonDay day = lesson_->ShownDay();
        violations["Pause and Weiter both or neither shown"] +=
            lesson_->StateOf(pause).shown == lesson_->StateOf(resume).shown;
        violations["Weiter shown with nothing to go on"] +=
            given < commands && lesson_->StateOf(resume).shown && !lesson_->Run().paused &&
            !lesson_->JumpedRevolutionWaits() && lesson_->ActiveRuns() > 0 &&
            !lesson_->Run().stopRequested;
        violations["runs nested beyond the limit"] += lesson_->ActiveRuns() > RunDepth::MaxDepth;
        // Runs go on past the last day a jump reaches; no step goes before the start.
        violations["a day before the start"] += day < 0;
        violations["the date fields not the day's"] +=
            lesson_->Date() !=
            DateTextsOf(MJDToCivilDate(static_cast<double>(orbit::StartMJD) + day));
        violations["the time bar not on the day"] +=
            lesson_->StateOf(bar).value != day % RunTimeline::DaysPerRevolution;
        violations["the date jumped without a time command or Neu"] +=
            day != lastDay && day != lastDay + 1 && !jumpAllowed;
        lastDay = day;
        jumpAllowed = false;
        if (given < commands) {
            if (random() % 3 == 0)
                giveOne();
        } else {
            lesson_->RequestStop();
        }
    });
    while (given < commands) {
        giveOne();
        // Whatever was left paused goes on, so that the soak does not stand still.
        if (lesson_->ActiveRuns() == 0 && random() % 2 == 0)
            lesson_->RunOneRevolution();
    }
    host_.SetInput([&] { lesson_->RequestStop(); });
    std::erase_if(violations, [](const auto& entry) { return entry.second == 0; });
    EXPECT_EQ(violations, (std::map<std::string, int>{}));
    EXPECT_EQ(lesson_->ActiveRuns(), 0);
}

} // namespace
