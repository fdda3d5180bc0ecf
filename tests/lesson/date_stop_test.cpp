// The stop at today's date, day by day: it halts the run on the first day step that
// reaches today's date while it is chosen and armed, and only once.

#include "lesson_test.h"

namespace {

// Today is `daysAfterStart` days after the start date of 4 May 2002.
CivilDate DaysAfterStart(int daysAfterStart) {
    return MJDToCivilDate(static_cast<double>(orbit::StartMJD) + daysAfterStart);
}

class DateStopStates : public LessonTest {
  protected:
    void SetUp() override { StartAsShown(); }

    // Runs day steps until `step`, giving `input` in the dispatch of each; returns the
    // steps in which the run was halted.
    std::vector<int> HaltsUntil(int lastStep, std::function<void(int)> input = {}) {
        std::vector<int> halts;
        OnDayStep(
            [&](int step) {
                if (lesson_->Run().paused)
                    halts.push_back(step);
                if (input)
                    input(step);
                if (step == lastStep)
                    lesson_->RequestStop();
            },
            [&](int) { lesson_->ResumeAfterDateStop(); });
        lesson_->RunManyRevolutions();
        return halts;
    }
};

TEST_F(DateStopStates, ChosenHaltsOnTodayNotBefore) {
    host_.SetToday(DaysAfterStart(2));
    lesson_->SetStopAtToday(true);
    EXPECT_EQ(HaltsUntil(5), (std::vector<int>{2}));
    EXPECT_FALSE(lesson_->Run().dateStopArmed);
}

TEST_F(DateStopStates, HaltOffersTheDatePanelsResumeAndKeepsPauseOffered) {
    host_.SetToday(DaysAfterStart(2));
    lesson_->SetStopAtToday(true);
    bool resumeEnabledWhileHalted = false;
    bool pauseOfferedWhileHalted = false;
    OnDayStep({}, [&](int) {
        resumeEnabledWhileHalted = lesson_->Offers().dateStopResumeEnabled;
        pauseOfferedWhileHalted = lesson_->Offers().pauseOffered;
        lesson_->ResumeAfterDateStop();
        lesson_->RequestStop();
    });
    lesson_->RunOneRevolution();
    EXPECT_TRUE(resumeEnabledWhileHalted);
    EXPECT_TRUE(pauseOfferedWhileHalted);
    EXPECT_FALSE(lesson_->Offers().dateStopOffered);
    EXPECT_FALSE(lesson_->Offers().dateStopResumeOffered);
}

TEST_F(DateStopStates, TickingLateHaltsAtTheNextStepAndOnlyOnce) {
    host_.SetToday(DaysAfterStart(-100));
    const std::vector<int> halts = HaltsUntil(6, [&](int step) {
        if (step == 2)
            lesson_->SetStopAtToday(true);
    });
    EXPECT_EQ(halts, (std::vector<int>{3}));
}

TEST_F(DateStopStates, UntickedBoxNeverHalts) {
    host_.SetToday(DaysAfterStart(1));
    lesson_->SetStopAtToday(true);
    lesson_->SetStopAtToday(false);
    EXPECT_EQ(HaltsUntil(5), std::vector<int>{});
    EXPECT_TRUE(lesson_->Run().dateStopArmed);
}

TEST_F(DateStopStates, ManyRevolutionsWithdrawsTheStopOnlyWhenUnticked) {
    lesson_->SetStopAtToday(true);
    HaltsUntil(1);
    EXPECT_TRUE(lesson_->Offers().dateStopOffered);
    lesson_->SetStopAtToday(false);
    HaltsUntil(2);
    EXPECT_FALSE(lesson_->Offers().dateStopOffered);
    EXPECT_FALSE(lesson_->Offers().dateStopResumeOffered);
    EXPECT_TRUE(lesson_->Run().dateStopArmed) << "withdrawn, still armed";
}

} // namespace
