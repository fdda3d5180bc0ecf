// Time in the user's hand: a jump shows a day exactly as a run from "Neu" halted on it
// shows it, steps undo each other, the moments that matter are found, a jump ends the
// runs and leaves a revolution paused, and a date that names no day changes nothing.

#include "lesson/run_timeline.h"
#include "lesson_test.h"

#include <algorithm>
#include <tuple>
#include <vector>

namespace {

CivilDate DateOfDay(LessonDay day) {
    return MJDToCivilDate(static_cast<double>(orbit::StartMJD) + day);
}

// The first day on which the chart's curve wraps to its left edge.
LessonDay FirstChartWrap() {
    RunTimeline timeline;
    LessonDay day = 1;
    while (timeline.ChartStartOn(day) == 0)
        ++day;
    return day;
}

// Everything a day shows: the sky, the chart, the date and the star.
struct Shown {
    Image sky;
    Image chart;
    DateTexts date;
    std::int32_t starX;
    std::int32_t starY;
    bool operator==(const Shown&) const = default;
};

Shown ShownBy(const Lesson& lesson) {
    return {lesson.Sky().Shown(), lesson.Chart().Shown(), lesson.Date(), lesson.Model().starX,
            lesson.Model().starY};
}

// A second lesson with a face of its own, which jumps where the first one runs.
class JumpingLesson {
  public:
    JumpingLesson() : lesson(host, TestSkyPictures(), TestChartPicture()) {
        lesson.StartSimulation();
        lesson.ShowSimulation();
    }
    ScriptedHost host;
    Lesson lesson;
};

// The measurements on, the view and the precession chosen, and the colours as at start
// or inverted once more; chosen before "Neu", as a teacher would.
void Choose(Lesson& lesson, bool precessionOn, OrbitView view, bool inverted) {
    lesson.ShowMeasurements(true);
    lesson.ChooseOrbitView(view);
    lesson.SetPrecession(precessionOn);
    lesson.Reset();
    if (inverted)
        lesson.InvertColours();
}

using Choices = std::tuple<bool, OrbitView, bool>;

class JumpEqualsRun : public LessonTest, public testing::WithParamInterface<Choices> {
  protected:
    void SetUp() override {
        StartAsShown();
        const auto [precessionOn, view, inverted] = GetParam();
        Choose(*lesson_, precessionOn, view, inverted);
        Choose(jumping_.lesson, precessionOn, view, inverted);
    }
    JumpingLesson jumping_;
};

// The days of the table: the day after the start, an apoapsis, the first periapsis
// after the start, a leap day, the chart's first wrap and the day after it, and with
// `toTheEnd` the lesson's last day (72 194 day steps of a run).
std::vector<LessonDay> TableDays(bool toTheEnd) {
    RunTimeline timeline;
    std::vector<LessonDay> days{
        1,
        *timeline.NextEvent(TimeEvent::Apoapsis, false, 0, true),
        RunTimeline::DaysPerRevolution,
        RunTimeline::DayOf({29, 2, 2004}),
        FirstChartWrap(),
        FirstChartWrap() + 1,
    };
    if (toTheEnd)
        days.push_back(RunTimeline::LastDay());
    std::sort(days.begin(), days.end());
    return days;
}

TEST_P(JumpEqualsRun, OnEveryDayOfTheTable) {
    // The whole range in one view, the first two chart widths in the others.
    const std::vector<LessonDay> days =
        TableDays(std::get<1>(GetParam()) == OrbitView::WithCoordinates);
    std::vector<LessonDay> compared;
    OnDayStep([&](int step) {
        if (std::find(days.begin(), days.end(), step) == days.end())
            return;
        jumping_.lesson.GoToDay(step);
        EXPECT_TRUE(ShownBy(jumping_.lesson) == ShownBy(*lesson_)) << "day " << step;
        compared.push_back(step);
        if (step == days.back())
            lesson_->RequestStop();
    });
    lesson_->RunManyRevolutions();
    EXPECT_EQ(compared, days);
}

INSTANTIATE_TEST_SUITE_P(Choices, JumpEqualsRun,
                         testing::Combine(testing::Bool(),
                                          testing::Values(OrbitView::Hidden, OrbitView::Shown,
                                                          OrbitView::WithCoordinates),
                                          testing::Bool()),
                         [](const testing::TestParamInfo<Choices>& info) {
                             return std::string(std::get<0>(info.param) ? "Precession"
                                                                        : "NoPrecession") +
                                    "View" +
                                    std::to_string(static_cast<int>(std::get<1>(info.param))) +
                                    (std::get<2>(info.param) ? "Inverted" : "");
                         });

// The run halts by the stop at today's date; the jump to that day shows the same.
TEST_F(LessonTest, JumpEqualsARunHaltedByTheStopAtTodaysDate) {
    StartAsShown();
    JumpingLesson jumping;
    for (const LessonDay day : {LessonDay{2}, RunTimeline::DaysPerRevolution + 100}) {
        SCOPED_TRACE(day);
        Choose(*lesson_, true, OrbitView::WithCoordinates, false);
        Choose(jumping.lesson, true, OrbitView::WithCoordinates, false);
        host_.SetToday(DateOfDay(day));
        lesson_->SetStopAtToday(true);
        bool halted = false;
        OnDayStep({}, [&](int step) {
            halted = step == day;
            lesson_->RequestStop();
        });
        lesson_->RunOneRevolution();
        ASSERT_TRUE(halted);
        jumping.lesson.GoToDay(day);
        EXPECT_TRUE(ShownBy(jumping.lesson) == ShownBy(*lesson_));
    }
}

class TimeSteps : public LessonTest {
  protected:
    void SetUp() override {
        StartAsShown();
        lesson_->SetPrecession(true);
        lesson_->ChooseOrbitView(OrbitView::Shown);
        lesson_->ShowMeasurements(true);
    }
};

TEST_F(TimeSteps, ADayForwardAndBackIsNoStepAndTenStepsAreAJumpOfTen) {
    lesson_->GoToDay(5000);
    const Shown before = ShownBy(*lesson_);
    lesson_->StepDays(1);
    lesson_->StepDays(-1);
    EXPECT_TRUE(ShownBy(*lesson_) == before);
    for (int i = 0; i < 10; ++i)
        lesson_->StepDays(1);
    const Shown stepped = ShownBy(*lesson_);
    lesson_->GoToDay(5010);
    EXPECT_TRUE(ShownBy(*lesson_) == stepped);
    lesson_->StepDays(-30);
    EXPECT_EQ(lesson_->ShownDay(), 4980);
}

TEST_F(TimeSteps, StepsStopAtTheRangesEnds) {
    lesson_->GoToDay(3);
    lesson_->StepDays(-30);
    EXPECT_EQ(lesson_->ShownDay(), 0);
    lesson_->GoToDay(RunTimeline::LastDay() - 1);
    lesson_->StepDays(30);
    EXPECT_EQ(lesson_->ShownDay(), RunTimeline::LastDay());
    EXPECT_EQ(lesson_->Date(), (DateTexts{"31", "12", "2199"}));
}

// Each event forward and back from a day in the second revolution, and what makes it
// that event: the periapsis at a revolution's turn, the greatest and least velocity
// above and below the days around them.
TEST_F(TimeSteps, EventsAreFoundEitherWay) {
    const LessonDay from = RunTimeline::DaysPerRevolution + 1000;
    lesson_->GoToDay(from);
    lesson_->JumpToEvent(static_cast<int>(TimeEvent::Periapsis));
    EXPECT_EQ(lesson_->ShownDay(), 2 * RunTimeline::DaysPerRevolution);
    lesson_->GoToDay(from);
    lesson_->JumpToEvent(-static_cast<int>(TimeEvent::Periapsis));
    EXPECT_EQ(lesson_->ShownDay(), RunTimeline::DaysPerRevolution);

    const auto velocityOn = [&](LessonDay day) {
        lesson_->GoToDay(day);
        return lesson_->Model().radialVelocity;
    };
    for (const auto& [event, greatest] : {std::pair{TimeEvent::GreatestVelocity, true},
                                          std::pair{TimeEvent::LeastVelocity, false}}) {
        for (const int direction : {1, -1}) {
            lesson_->GoToDay(from);
            lesson_->JumpToEvent(direction * static_cast<int>(event));
            const LessonDay day = lesson_->ShownDay();
            EXPECT_EQ(day > from, direction > 0);
            const double at = velocityOn(day);
            for (const LessonDay near : {day - 1, day + 1})
                EXPECT_EQ(greatest ? at >= velocityOn(near) : at <= velocityOn(near), true)
                    << static_cast<int>(event) << " on day " << day << " against " << near;
        }
    }
}

TEST_F(TimeSteps, TodayAndTheTimeBar) {
    host_.SetToday({19, 5, 2018});
    lesson_->JumpToToday();
    EXPECT_EQ(lesson_->Date(), (DateTexts{"19", "5", "2018"}));
    const LessonDay day = lesson_->ShownDay();
    const std::size_t bar = controls::IndexOf("timeBar");
    EXPECT_EQ(lesson_->StateOf(bar).value, day % RunTimeline::DaysPerRevolution);
    lesson_->Operate(bar, 10);
    EXPECT_EQ(lesson_->ShownDay(),
              day / RunTimeline::DaysPerRevolution * RunTimeline::DaysPerRevolution + 10);
}

TEST_F(TimeSteps, AJumpEndsEveryRunAndLeavesTheRevolutionPausedForWeiter) {
    OnDayStep([&](int step) {
        if (step == 100)
            lesson_->GoToDay(3000);
    });
    lesson_->RunManyRevolutions();
    EXPECT_EQ(lesson_->ShownDay(), 3000);
    EXPECT_EQ(lesson_->ActiveRuns(), 0);
    EXPECT_FALSE(lesson_->StateOf(controls::IndexOf("pauseButton")).shown);
    EXPECT_TRUE(lesson_->StateOf(controls::IndexOf("resumeButton")).shown);

    // "Weiter" runs on to the revolution's end, where a run from "Neu" stands then.
    host_.SetInput({});
    lesson_->Resume();
    EXPECT_EQ(lesson_->ShownDay(), RunTimeline::DaysPerRevolution);
    const Shown ranOn = ShownBy(*lesson_);
    lesson_->GoToDay(RunTimeline::DaysPerRevolution);
    EXPECT_TRUE(ShownBy(*lesson_) == ranOn);
}

TEST_F(TimeSteps, TheStopAtTodaysDateHaltsARunGoingOnFromAJump) {
    host_.SetToday(DateOfDay(3100));
    lesson_->SetStopAtToday(true);
    lesson_->GoToDay(3000);
    int haltedOn = -1;
    OnDayStep({}, [&](int step) {
        haltedOn = step;
        lesson_->RequestStop();
    });
    lesson_->Resume();
    EXPECT_EQ(haltedOn, 3100);
}

struct DateEntryCase {
    const char* text;
    InterfaceLanguage language;
    std::optional<DateTexts> shown; // none: refused
};

class DateEntries : public TimeSteps, public testing::WithParamInterface<DateEntryCase> {};

TEST_P(DateEntries, GoToTheDateOrChangeNothing) {
    const DateEntryCase& c = GetParam();
    lesson_->ChooseLanguage(c.language);
    lesson_->GoToDay(777);
    const Shown before = ShownBy(*lesson_);
    const bool accepted = lesson_->EnterDate(c.text);
    const std::size_t message = controls::IndexOf("dateEntryMessage");
    EXPECT_EQ(accepted, c.shown.has_value());
    EXPECT_EQ(lesson_->StateOf(message).shown, !accepted);
    if (c.shown) {
        EXPECT_EQ(lesson_->Date(), *c.shown);
    } else {
        EXPECT_TRUE(ShownBy(*lesson_) == before);
        lesson_->StepDays(1);
        EXPECT_FALSE(lesson_->StateOf(message).shown) << "a jump takes the message away";
    }
}

constexpr auto German = InterfaceLanguage::German;
constexpr auto English = InterfaceLanguage::English;

INSTANTIATE_TEST_SUITE_P(
    Texts, DateEntries,
    testing::Values(DateEntryCase{"19.5.2018", German, DateTexts{"19", "5", "2018"}},
                    DateEntryCase{" 04.05.2002 ", German, DateTexts{"4", "5", "2002"}},
                    DateEntryCase{"29.2.2004", German, DateTexts{"29", "2", "2004"}},
                    DateEntryCase{"31.12.2199", German, DateTexts{"31", "12", "2199"}},
                    DateEntryCase{"19/5/2018", English, DateTexts{"19", "5", "2018"}},
                    DateEntryCase{"2018-05-19", German, DateTexts{"19", "5", "2018"}},
                    DateEntryCase{"2018-05-19", English, DateTexts{"19", "5", "2018"}},
                    DateEntryCase{"31.2.2018", German, std::nullopt},
                    DateEntryCase{"29.2.2100", German, std::nullopt},
                    DateEntryCase{"3.5.2002", German, std::nullopt},
                    DateEntryCase{"1.1.2002", German, std::nullopt},
                    DateEntryCase{"1.1.2200", German, std::nullopt},
                    DateEntryCase{"morgen", German, std::nullopt},
                    DateEntryCase{"", German, std::nullopt},
                    DateEntryCase{"1.1.20000000000000000000", German, std::nullopt},
                    DateEntryCase{"19/5/2018", German, std::nullopt},
                    DateEntryCase{"19.5.2018", English, std::nullopt},
                    DateEntryCase{"2018-5-19", German, std::nullopt}));

} // namespace
