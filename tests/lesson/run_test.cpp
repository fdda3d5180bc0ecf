// Scripted command sequences on the lesson: nested runs, pause and continue, the stop
// request, "Neu", the halt at today's date and the nesting bound, each checked by the
// day steps taken, the date shown at the end and the star's place.

#include "lesson_test.h"
#include "simulation/orbit_model.h"

#include <map>
#include <string>
#include <vector>

namespace {

using Command = std::function<void(Lesson&)>;

const Command RunOne = [](Lesson& l) { l.RunOneRevolution(); };
const Command RunMany = [](Lesson& l) { l.RunManyRevolutions(); };
const Command PauseRun = [](Lesson& l) { l.Pause(); };
const Command ResumeRun = [](Lesson& l) { l.Resume(); };
const Command New = [](Lesson& l) { l.Reset(); };
const Command Stop = [](Lesson& l) { l.RequestStop(); };
const Command ResumeAfterDateStop = [](Lesson& l) { l.ResumeAfterDateStop(); };
// Ctrl+N and F5 in one dispatch: the new revolution starts inside the paused one's wait.
const Command NewThenRunOne = [](Lesson& l) {
    l.Reset();
    l.RunOneRevolution();
};

struct RunScript {
    const char* name;
    CivilDate today;
    bool stopAtToday;
    Command start;
    // Commands in the first dispatch of a day step, counted over the whole script.
    std::multimap<int, Command> onStep;
    // Commands given while the run waits, one per wait, in this order.
    std::vector<Command> whilePaused;
    int steps; // day steps taken in all
    DateTexts endDate;
    SkyPixel endPixel;
    bool pauseOffered;
};

const CivilDate In2025{14, 3, 2025};
const CivilDate In2010{1, 7, 2010};
const DateTexts Periapsis2018{"19", "5", "2018"};
const DateTexts StartDate{"4", "5", "2002"};
const SkyPixel AtPeriapsis{194, 632};

class RunScripts : public LessonTest, public testing::WithParamInterface<RunScript> {};

TEST_P(RunScripts, TakeTheDayStepsAndEndWhereTheLessonSays) {
    const RunScript& script = GetParam();
    StartAsShown();
    host_.SetToday(script.today);
    lesson_->SetStopAtToday(script.stopAtToday);
    int steps = 0;
    std::size_t waits = 0;
    OnDayStep(
        [&](int step) {
            if (step == 0)
                return; // "Neu" brought the date back; no day step
            ++steps;
            const auto [first, last] = script.onStep.equal_range(steps);
            for (auto it = first; it != last; ++it)
                it->second(*lesson_);
        },
        [&](int) {
            ASSERT_LT(waits, script.whilePaused.size()) << "paused with nothing to resume it";
            script.whilePaused[waits++](*lesson_);
        });
    script.start(*lesson_);
    EXPECT_EQ(steps, script.steps);
    EXPECT_EQ(lesson_->Date(), script.endDate);
    EXPECT_EQ((SkyPixel{lesson_->Model().starX, lesson_->Model().starY}), script.endPixel);
    EXPECT_EQ(lesson_->Offers().pauseOffered, script.pauseOffered);
    EXPECT_EQ(lesson_->ActiveRuns(), 0);
    EXPECT_FALSE(lesson_->Run().paused);
    EXPECT_EQ(waits, script.whilePaused.size());
}

const SkyPixel AfterOneRevolution{194, 632};

INSTANTIATE_TEST_SUITE_P(
    Scripts, RunScripts,
    testing::Values(RunScript{"OneRevolution",
                              In2025,
                              false,
                              RunOne,
                              {},
                              {},
                              5859,
                              Periapsis2018,
                              AfterOneRevolution,
                              true},
                    RunScript{"NestedRevolutionRunsWholeThenTheOuterGoesOn",
                              In2025,
                              false,
                              RunOne,
                              {{100, RunOne}},
                              {},
                              100 + 5859 + (5859 - 100),
                              {"3", "6", "2034"},
                              AfterOneRevolution,
                              true},
                    RunScript{"PauseAndContinue",
                              In2025,
                              false,
                              RunOne,
                              {{100, PauseRun}},
                              {ResumeRun},
                              5859,
                              Periapsis2018,
                              AfterOneRevolution,
                              true},
                    RunScript{"NewDuringANestedSeriesEndsEveryRunWithoutAnotherStep",
                              In2025,
                              false,
                              RunMany,
                              {{500, RunOne}, {600, New}},
                              {},
                              600,
                              StartDate,
                              AtPeriapsis,
                              true},
                    // F5, Page Down, Ctrl+N, F5: the new revolution runs from the start to its end,
                    // and the paused one does not come back.
                    RunScript{"NewFromAPauseLeavesNothingToResume",
                              In2025,
                              false,
                              RunOne,
                              {{300, PauseRun}},
                              {NewThenRunOne},
                              300 + 5859,
                              Periapsis2018,
                              AtPeriapsis,
                              true},
                    RunScript{"NewFromTheHaltAtTodayLeavesNothingToResume",
                              In2010,
                              true,
                              RunOne,
                              {},
                              {New},
                              2980,
                              StartDate,
                              AtPeriapsis,
                              true},
                    RunScript{"StopRequestEndsTheRunAtItsNextExitTest",
                              In2025,
                              false,
                              RunMany,
                              {{7000, Stop}},
                              {},
                              7000,
                              {"3", "7", "2021"},
                              {126, 169},
                              true},
                    RunScript{"HaltAtTodayWithinTheRevolutionThenItsEnd",
                              In2010,
                              true,
                              RunOne,
                              {},
                              {ResumeAfterDateStop},
                              5859,
                              Periapsis2018,
                              AfterOneRevolution,
                              true},
                    // Today lies beyond the revolution's end: the run goes on until today and halts
                    // there, and "Weiter" finishes the revolution it has reached.
                    RunScript{"HaltAtTodayBeyondTheRevolutionsEnd",
                              In2025,
                              true,
                              RunOne,
                              {},
                              {ResumeAfterDateStop},
                              2 * 5859,
                              {"3", "6", "2034"},
                              AfterOneRevolution,
                              true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LessonTest, RunCommandsNestAtMost32Deep) {
    StartAsShown();
    int deepest = 0;
    OnDayStep([&](int) {
        deepest = std::max(deepest, lesson_->ActiveRuns());
        if (deepest < 40 && lesson_->ActiveRuns() == deepest)
            deepest % 2 ? lesson_->RunManyRevolutions() : lesson_->RunOneRevolution();
        if (DayStepsSinceStart() > 200)
            lesson_->Reset();
    });
    lesson_->RunOneRevolution();
    EXPECT_EQ(deepest, 32);
    EXPECT_EQ(lesson_->ActiveRuns(), 0);
}

// What the sky shows after a command given during a run: the command's picture with the
// star where the run has brought it, at once, and the run carries on.
struct SkyCommandCase {
    const char* name;
    Command command;
    OrbitView view;
};

class SkyCommandsDuringARun : public LessonTest,
                              public testing::WithParamInterface<SkyCommandCase> {};

TEST_P(SkyCommandsDuringARun, ShowTheirPictureWithTheStarAtOnce) {
    StartAsShown();
    Image shown;
    Image expected;
    OnDayStep([&](int step) {
        if (step != 100)
            return;
        GetParam().command(*lesson_);
        shown = lesson_->Sky().Shown();
        expected = FrameWithStar(lesson_->Sky().Picture(GetParam().view), lesson_->Model().starX,
                                 lesson_->Model().starY);
    });
    lesson_->RunOneRevolution();
    EXPECT_TRUE(shown == expected);
    EXPECT_EQ(DayStepsSinceStart(), 5859);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, SkyCommandsDuringARun,
    testing::Values(
        SkyCommandCase{"Invert", [](Lesson& l) { l.InvertColours(); }, OrbitView::Hidden},
        SkyCommandCase{"OrbitShown", [](Lesson& l) { l.ChooseOrbitView(OrbitView::Shown); },
                       OrbitView::Shown},
        SkyCommandCase{"Coordinates",
                       [](Lesson& l) { l.ChooseOrbitView(OrbitView::WithCoordinates); },
                       OrbitView::WithCoordinates}),
    [](const auto& info) { return std::string(info.param.name); });

// The chart keeps what it has drawn through what only hides it, and loses it where the
// lesson clears it on purpose.
TEST_F(LessonTest, ChartKeepsItsCurveThroughInfoAndHidingAndLosesItOnNew) {
    StartAsShown();
    lesson_->ShowChart(true);
    lesson_->ShowMeasurements(true);
    lesson_->RunOneRevolution();
    const Image drawn = lesson_->Chart().Shown();
    ASSERT_FALSE(drawn == TestChartPicture());
    lesson_->ShowInfo();
    lesson_->ShowSimulation();
    lesson_->ShowChart(false);
    lesson_->ShowChart(true);
    EXPECT_TRUE(lesson_->Chart().Shown() == drawn);
    lesson_->ShowMeasurements(false);
    const Image curveAlone = lesson_->Chart().Shown();
    EXPECT_FALSE(curveAlone == drawn) << "the marks go";
    EXPECT_FALSE(curveAlone == TestChartPicture()) << "the curve stays";
    lesson_->ShowMeasurements(true);
    EXPECT_TRUE(lesson_->Chart().Shown() == drawn) << "the marks come back over the curve";
    lesson_->Reset();
    EXPECT_TRUE(lesson_->Chart().Shown() == TestChartPicture());
}

} // namespace
