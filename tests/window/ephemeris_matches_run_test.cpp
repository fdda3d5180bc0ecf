// The ephemeris table against the window: each row holds what the window shows after
// the same day step of its run.

#include "control.h"
#include "simulation/ephemeris.h"
#include "window_test.h"

#include <QPushButton>
#include <QRadioButton>
#include <string>
#include <vector>

namespace {

// Compares a run in the window with the separately computed ephemeris rows and demands equal
// results. RecordUntil only registers a callback; the click on a run button then drives the run,
// and the callback appends one record per day step to shown_. ExpectRowsAsShown comes last,
// computes the rows and compares them with shown_ index by index.
struct ShownStep {
    int step;
    SkyPixel pixel;
    std::vector<std::string> date;
    double radialVelocity;
};

// Gives plain numbers without leading zeros in the order of the fields, so 4 May 2002 becomes "4",
// "5", "2002".
std::vector<std::string> DateFieldsFor(const CivilDate& date) {
    return {std::to_string(date.day), std::to_string(date.month), std::to_string(date.year)};
}

class EphemerisMatchesRun : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        SetSpeed(100);
    }

    // Records every day step until `lastStep`, where it asks the run to stop.
    void RecordUntil(int lastStep) {
        // The callback runs after RecordUntil has returned, so lastStep must be captured by value.
        OnDayStep([this, lastStep](int step) {
            shown_.push_back({step,
                              {State().model.starX, State().model.starY},
                              DateFields(),
                              State().model.radialVelocity});
            if (step == lastStep)
                StopRun();
        });
    }

    void ExpectRowsAsShown(const EphemerisRequest& request, std::size_t firstRow) {
        std::vector<EphemerisRow> rows;
        ForEachEphemerisRow(request, [&rows](const EphemerisRow& row) { rows.push_back(row); });
        // The loop uses one index for both lists, so unequal lengths must end the check here.
        ASSERT_EQ(rows.size(), shown_.size());
        for (std::size_t i = firstRow; i < rows.size(); ++i) {
            const EphemerisRow& row = rows[i];
            const ShownStep& step = shown_[i];
            ASSERT_EQ(row.step, step.step);
            ASSERT_EQ(row.pixel, step.pixel) << "step " << step.step;
            ASSERT_EQ(DateFieldsFor(row.date), step.date) << "step " << step.step;
            ASSERT_EQ(row.radialVelocity, step.radialVelocity) << "step " << step.step;
        }
    }

    std::vector<ShownStep> shown_;
};

constexpr int StepsPerRevolution = 5859;

TEST_F(EphemerisMatchesRun, OneRevolution) {
    RecordUntil(StepsPerRevolution);
    Click(Control<QPushButton>("oneRevolutionButton"));
    ExpectRowsAsShown({1, false}, 0);
}

TEST_F(EphemerisMatchesRun, SecondOfManyRevolutionsWithPrecession) {
    Click(Control<QRadioButton>("precessionOnButton"));
    RecordUntil(2 * StepsPerRevolution);
    Click(Control<QPushButton>("manyRevolutionsButton"));
    // Steps count from 1, so index 5859 holds step 5860, the first of the second revolution.
    ExpectRowsAsShown({2, true}, StepsPerRevolution);
}

} // namespace
